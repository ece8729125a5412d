// The parameters every animator layer of a pooled cell carries: their names, which the board
// sets by hash and the cell visuals read, and their declaration before the board first sets
// them. No states: the visuals react to each change as it is made, so nothing is left for the
// animators to evaluate frame by frame.
#pragma once

#include <string_view>

namespace Velmo::Engine {
class Animator;
}

namespace CellParameters {
inline constexpr std::string_view Select = "select";
inline constexpr std::string_view Order = "order";
inline constexpr std::string_view DirectionIn = "directionIn";
inline constexpr std::string_view DirectionOut = "directionOut";
inline constexpr std::string_view Start = "start";
inline constexpr std::string_view Ready = "ready";
inline constexpr std::string_view End = "end";
}  // namespace CellParameters

void DeclareCellParameters(Velmo::Engine::Animator& animator);
