// The widget gallery shown until the game's scenes exist, so the front end is seen working: a
// title with inline sprites, buttons (one locked), a volume slider, a filling gauge, a pulsing
// star, a hand tracing a path with a trail, one of each painted sprite and a status line.
// Built in code on a 1080 x 1920 reference canvas; everything settles after a few seconds,
// leaving the window idle.
#pragma once

#include "engine/scene/Scene.h"

#include <string_view>

class GalleryScene {
public:
    static constexpr int BuildIndex = 0;
    static constexpr const char* Name = "Gallery";

    // Paths of the parts that tests and tools look at.
    static constexpr std::string_view TitlePath = "GalleryCanvas/Title";
    static constexpr std::string_view PlayButtonPath = "GalleryCanvas/Panel/PlayButton";
    static constexpr std::string_view PulseButtonPath = "GalleryCanvas/Panel/PulseButton";
    static constexpr std::string_view LockedButtonPath = "GalleryCanvas/Panel/LockedButton";
    static constexpr std::string_view SliderPath = "GalleryCanvas/Panel/VolumeSlider";
    static constexpr std::string_view StatusPath = "GalleryCanvas/Status";

    static void Build(Velmo::Engine::Scene& scene);
};
