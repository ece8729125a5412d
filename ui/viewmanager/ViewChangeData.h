// One switch of the view manager: the view now shown, the view left, and why (the name of a
// ViewManager::Action, or empty text when the switch named none).
#pragma once

#include <string>

namespace Velmo::ViewManager {

struct ViewChangeData {
    int viewIn = 0;
    int viewOut = 0;
    std::string action;

    bool operator==(const ViewChangeData&) const = default;
};

// "ViewIn: {0}, ViewOut: {1}, Action: {2}"
std::string ToString(const ViewChangeData& data);

}  // namespace Velmo::ViewManager
