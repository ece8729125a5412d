// The popups of one space: entry i is the popup whose id is i.
#pragma once

#include "ui/popups/SpaceDefinition.h"

#include <vector>

namespace Popups {

struct SpacesDefinition {
    std::vector<SpaceDefinition> spaces;
};

}  // namespace Popups
