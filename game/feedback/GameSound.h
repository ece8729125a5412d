// The clips the board and the hints play, and the seam through which they are played; the sound
// feature plugs its player in here.
#pragma once

#include <array>
#include <cstddef>

enum class GameSound : int { BoardApparition = 0, GameSelection = 1, GameDeselection = 2, ButtonHints = 3 };

struct IGameSoundPlayer {
    virtual ~IGameSoundPlayer() = default;
    virtual void Play(GameSound sound) = 0;
};

// Bound while no sound feature is composed: plays nothing, counts what was asked (tests read it).
class CountingGameSoundPlayer final : public IGameSoundPlayer {
public:
    void Play(GameSound sound) override { ++_counts[static_cast<std::size_t>(sound)]; }
    int Count(GameSound sound) const { return _counts[static_cast<std::size_t>(sound)]; }

private:
    std::array<int, 4> _counts{};
};
