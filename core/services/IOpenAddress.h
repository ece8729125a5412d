// The system's way out of the game: opening an address (a web page, a new mail) with the
// program the player chose for it. Callers hand over finished, escaped addresses; nothing here
// goes through a shell. Texts for the clipboard go through IClipboard.
#pragma once

#include "core/rx/observable/Observable.h"

#include <string>
#include <string_view>

namespace Velmo::Platform {

class IOpenAddress {
public:
    virtual ~IOpenAddress() = default;
    // Returns at once: opening may start a browser, which the game never waits for.
    virtual void Open(std::string_view address) = 0;
    // Each address that nothing on the system could open, on the main thread, so the player can
    // be told.
    virtual Common::Rx::Observable<std::string> Unopened() = 0;
};

}  // namespace Velmo::Platform
