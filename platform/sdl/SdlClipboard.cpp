/*
 * Passes text to and from SDL's clipboard, logging a failed copy and carrying on.
 */
#include "platform/sdl/SdlClipboard.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <string>

namespace Velmo::Sdl {

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Engine::Log::Warning("cannot copy to the clipboard: {}", SDL_GetError());
}

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL hands over its buffer, so it is freed once copied.
    SDL_free(text);
    return copy;
}

}  // namespace Velmo::Sdl
