// The system's way out of the game: opening an address (a web page, a new mail) with the
// program the player chose for it. Callers hand over finished, escaped addresses; nothing here
// goes through a shell. Texts for the clipboard go through IClipboard.
#pragma once

#include <string_view>

namespace Velmo::Platform {

class IOpenAddress {
public:
    virtual ~IOpenAddress() = default;
    // Returns at once: opening may start a browser, which the game never waits for.
    virtual void Open(std::string_view address) = 0;
};

}  // namespace Velmo::Platform
