/*
 * Hands progression on as given, and does nothing without a component.
 */
#include "ui/widgets/FilledProgressBarPartBehavior.h"

void FilledProgressBarPartBehavior::Apply(float progression) {
    if (component == nullptr) return;
    component->SetEnabled(progression > 0);
    component->SetFillAmount(progression);
}
