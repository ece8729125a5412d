/*
 * Finds a font file, opens it on demand at each pixel size, and keeps three caches: open fonts,
 * measured widths and rendered word textures. Width, LineHeight, Word and Check all get their font
 * through the private Font method, so a size is opened once and then shared. Word stamps each
 * texture it hands out with the frame counter, which EndFrame advances and compares to drop stale
 * ones. The caller therefore has to call EndFrame once per drawn frame.
 */
#include "platform/sdl/FontLibrary.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>

namespace Velmo::Sdl {

using Engine::Log;

namespace {
constexpr std::int64_t WordLifetimeFrames = 300;
constexpr std::size_t WidthCacheLimit = 4096;
}  // namespace

std::vector<std::filesystem::path> FontLibrary::Candidates() {
    // An override that is set and not empty replaces the whole list, so the system paths are not
    // tried as a fallback.
    if (const char* chosen = std::getenv("VELMO_FONT"); chosen != nullptr && *chosen != '\0') return {chosen};
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf"};
}

std::optional<std::filesystem::path> FontLibrary::Find(std::string& error) {
    const auto candidates = Candidates();
    std::string looked;
    for (const auto& candidate : candidates) {
        // The error code overload keeps an unreadable path from throwing; it counts as not found.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    error = "font DejaVuSans.ttf not found (looked at " + looked +
            "); install the package fonts-dejavu-core or point VELMO_FONT at a TrueType font";
    return std::nullopt;
}

FontLibrary::FontLibrary(std::filesystem::path file) : _file(std::move(file)) {}

// Has to run before TTF_Quit, since the open fonts are closed here.
FontLibrary::~FontLibrary() {
    for (auto& [key, cached] : _words) SDL_DestroyTexture(cached.word.texture);
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
}

std::string FontLibrary::Check() {
    // The font opened for the check stays in the cache for later use.
    if (Font(32) != nullptr) return {};
    return "cannot open the font " + _file.string() + ": " + TTF_GetError();
}

TTF_Font* FontLibrary::Font(int pixels) {
    pixels = std::clamp(pixels, 1, 512);
    if (const auto found = _fonts.find(pixels); found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(_file.c_str(), pixels);
    // A failed open is not remembered, so the next request for this size tries again.
    if (font == nullptr) return nullptr;
    _fonts.emplace(pixels, font);
    return font;
}

float FontLibrary::Width(int pixels, std::string_view text) {
    auto key = std::make_pair(pixels, std::string(text));
    if (const auto found = _widths.find(key); found != _widths.end()) return found->second;
    TTF_Font* font = Font(pixels);
    int width = 0;
    int height = 0;
    // A missing font or failed measurement gives width 0, which is cached like any other result.
    if (font == nullptr || TTF_SizeUTF8(font, key.second.c_str(), &width, &height) != 0) width = 0;
    // The cache is emptied whole at the limit; widths can be measured again, so only time is lost.
    if (_widths.size() >= WidthCacheLimit) _widths.clear();
    _widths.emplace(std::move(key), static_cast<float>(width));
    return static_cast<float>(width);
}

float FontLibrary::LineHeight(int pixels) {
    TTF_Font* font = Font(pixels);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixels);
}

// The library keeps ownership of the returned texture: callers must not destroy it, nor hold it
// across EndFrame, which may release it.
WordTexture FontLibrary::Word(SDL_Renderer* renderer, int pixels, const std::string& text) {
    auto key = std::make_pair(pixels, text);
    if (auto found = _words.find(key); found != _words.end()) {
        found->second.lastUsed = _frame;
        return found->second.word;
    }
    TTF_Font* font = Font(pixels);
    if (font == nullptr || text.empty()) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        Log::Warning("cannot draw the text '{}': {}", text, TTF_GetError());
        return {};
    }
    WordTexture word{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (word.texture == nullptr) return {};
    SDL_SetTextureBlendMode(word.texture, SDL_BLENDMODE_BLEND);
    _words.emplace(std::move(key), CachedWord{word, _frame});
    return word;
}

void FontLibrary::EndFrame() {
    ++_frame;
    std::erase_if(_words, [this](auto& entry) {
        // A word last used at frame 10 survives while the counter is at most 310 and is destroyed
        // when it reaches 311.
        if (_frame - entry.second.lastUsed <= WordLifetimeFrames) return false;
        SDL_DestroyTexture(entry.second.word.texture);
        return true;
    });
}

}  // namespace Velmo::Sdl
