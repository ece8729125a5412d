/*
 * Turns a popup into one line of text; records that differ only in Action read the same.
 */
#include "ui/popups/PopupData.h"

#include <fmt/format.h>

namespace Popups {

std::string ToString(const PopupData& data) {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}", "name", data.name, "id", data.id,
                       "spaceId", data.spaceId, "priority", data.priority, "available", data.available);
}

}  // namespace Popups
