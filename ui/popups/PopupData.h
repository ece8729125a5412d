// A popup as features queue it: which entry of which space shows it, its priority (lower is
// presented first), whether it may be taken from the queue at all, and the action that shows the
// popups view. The queue compares every field; IsSamePopup tells whether two records denote the
// same popup whatever their priority and action.
#pragma once

#include "ui/viewmanager/ViewManager.h"

#include <string>

namespace Popups {

struct PopupData {
    std::string name;
    int id = 0;
    int spaceId = 0;
    int priority = 0;
    bool available = true;
    Velmo::ViewManager::ViewManager::Action Action = Velmo::ViewManager::ViewManager::Action::Click;

    bool IsSamePopup(const PopupData& other) const {
        return name == other.name && id == other.id && spaceId == other.spaceId &&
               available == other.available;
    }
    bool operator==(const PopupData&) const = default;
};

// "name: {name}, id: {id}, spaceId: {spaceId}, priority: {priority}, available: {available}"
std::string ToString(const PopupData& data);

}  // namespace Popups
