// Builds the tutorial's scene objects in a layer drawn over the board: the guide line, the end
// marker, the pointing hand and the instruction, all hidden until a tutorial level starts, and
// the TutoBehaviour that drives them.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/look/Palette.h"

class TutoBehaviour;

class TutoBuilder {
public:
    static TutoBehaviour& Build(Velmo::Engine::GameObject& layer, const BoardPalette& look);
};
