/*
 * Passes progression to the image unchanged; without a component nothing happens.
 */
#include "ui/widgets/FilledSlicedProgressBarPartBehaviour.h"

void FilledSlicedProgressBarPartBehaviour::Apply(float progression) {
    if (component == nullptr) return;
    component->SetEnabled(progression > 0);
    component->SetFillAmount(progression);
}
