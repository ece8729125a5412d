// The system's way out of the game: opening an address (a web page, a new mail) with the
// program the player chose for it, and putting a text on the clipboard. Callers hand over
// finished, escaped addresses; nothing here goes through a shell.
#pragma once

#include <string_view>

namespace Velmo::Platform {

class IOpenAddress {
public:
    virtual ~IOpenAddress() = default;
    // Returns at once: opening may start a browser, which the game never waits for.
    virtual void Open(std::string_view address) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
};

}  // namespace Velmo::Platform
