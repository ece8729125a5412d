// A progress bar part that stretches its rectangle over the given fraction of its parent's width.
#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/widgets/ProgressBarPartBehavior.h"

class RectTransformAnchorMaxProgressBarPartBehavior
    : public ComponentProgressBarPartBehavior<Velmo::Engine::RectTransform> {
public:
    void Apply(float progression) override;
};
