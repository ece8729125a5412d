/*
 * Decodes a reminder's Base64 text for display, keeping undecodable text as it is.
 */
#include "platform/notifications/PendingReminder.h"

#include "core/storage/Base64.h"

namespace Velmo::Platform {

std::string PendingReminder::Message() const {
    return Common::Base64::DecodeFrom64(text).value_or(text);
}

}  // namespace Velmo::Platform
