/*
 * Formats a view change as one line of text, with views as plain indices.
 */
#include "ui/viewmanager/ViewChangeData.h"

#include <fmt/format.h>

namespace Velmo::ViewManager {

std::string ToString(const ViewChangeData& data) {
    return fmt::format("ViewIn: {0}, ViewOut: {1}, Action: {2}", data.viewIn, data.viewOut, data.action);
}

}  // namespace Velmo::ViewManager
