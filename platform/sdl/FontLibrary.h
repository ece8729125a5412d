// The font of every label: DejaVu Sans, found at $VELMO_FONT or where Debian's fonts-dejavu-core
// puts it, opened with SDL2_ttf once per pixel size, and the textures of the words drawn with
// it. Word textures are white, tinted by each label's colour; those unused for a while are
// dropped so changing texts do not pile up.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Sdl {

struct WordTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class FontLibrary {
public:
    // Where the font is looked for, in order.
    static std::vector<std::filesystem::path> Candidates();
    // The first candidate that exists; otherwise none, with `error` saying where it looked and
    // what to install.
    static std::optional<std::filesystem::path> Find(std::string& error);

    // TTF_Init must have run. The file is opened lazily, size by size.
    explicit FontLibrary(std::filesystem::path file);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opens the file at one size to check it is a font; the error, empty when it is.
    std::string Check();

    // Sizes are clamped to 1..512 pixels. Widths and heights are in pixels.
    float Width(int pixels, std::string_view text);
    float LineHeight(int pixels);
    // Null (nothing drawn) for empty text or a font that cannot render it.
    WordTexture Word(SDL_Renderer* renderer, int pixels, const std::string& text);

    // Marks a frame: words not drawn for a few hundred frames are released.
    void EndFrame();

private:
    struct CachedWord {
        WordTexture word;
        std::int64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixels);

    std::filesystem::path _file;
    std::map<int, TTF_Font*> _fonts;
    std::map<std::pair<int, std::string>, CachedWord> _words;
    std::map<std::pair<int, std::string>, float> _widths;
    std::int64_t _frame = 0;
};

}  // namespace Velmo::Sdl
