// A progress bar part that fills a nine-sliced image (its borders stay crisp while it grows); an
// empty bar hides the image altogether.
#pragma once

#include "engine/ui/Image.h"
#include "ui/widgets/ProgressBarPartBehavior.h"

class FilledSlicedProgressBarPartBehaviour : public ComponentProgressBarPartBehavior<Velmo::Engine::Image> {
public:
    void Apply(float progression) override;
};
