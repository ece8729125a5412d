// The parameters every animator layer of a pooled cell carries, declared before the board sets
// them by their hashes. No states: the visuals react to each change as it is made, so nothing is
// left for the animators to evaluate frame by frame.
#pragma once

namespace Velmo::Engine {
class Animator;
}

void DeclareCellParameters(Velmo::Engine::Animator& animator);
