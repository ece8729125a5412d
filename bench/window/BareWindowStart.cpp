// The floor for the game's windowed start-up: a bare SDL window opened as the game opens its
// own (same size, flags and renderer), one frame cleared and presented, then exit. It prints
// the wall clock of that first present in microseconds since the epoch, so a launcher that
// notes the time of exec gets exec-to-first-frame; `scripts/startup-time` compares the two.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("velmo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 24, 26, 38, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto presented = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::printf("first frame presented at %lld us\n", static_cast<long long>(presented.count()));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
