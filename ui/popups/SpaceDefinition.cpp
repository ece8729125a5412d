/*
 * Switches a popup's root, if it has one, before playing its animation.
 */
#include "ui/popups/SpaceDefinition.h"

namespace Popups {

void SpaceDefinition::SetActive(bool b) const {
    if (root != nullptr) root->SetActive(b);
    if (b && playAnimation.HasAnimation()) playAnimation.Play();
}

}  // namespace Popups
