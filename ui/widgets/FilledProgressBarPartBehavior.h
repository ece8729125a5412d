// A progress bar part that fills its image; an empty bar hides the image altogether.
#pragma once

#include "engine/ui/Image.h"
#include "ui/widgets/ProgressBarPartBehavior.h"

class FilledProgressBarPartBehavior : public ComponentProgressBarPartBehavior<Velmo::Engine::Image> {
public:
    void Apply(float progression) override;
};
