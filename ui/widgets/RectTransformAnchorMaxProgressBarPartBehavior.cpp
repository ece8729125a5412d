/*
 * Sets the rectangle's right anchor to the progression, with the top anchor fixed at 1.
 */
#include "ui/widgets/RectTransformAnchorMaxProgressBarPartBehavior.h"

void RectTransformAnchorMaxProgressBarPartBehavior::Apply(float progression) {
    if (component != nullptr) component->anchorMax = {progression, 1};
}
