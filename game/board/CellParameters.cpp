/*
 * Gives each cell parameter a resting value: false, 0, or a trigger that is not pending.
 */
#include "game/board/CellParameters.h"

#include "engine/animation/Animator.h"

void DeclareCellParameters(Velmo::Engine::Animator& animator) {
    using namespace CellParameters;
    animator.SetBool(Select, false);
    for (const std::string_view name : {Order, DirectionIn, DirectionOut}) animator.SetInteger(name, 0);
    for (const std::string_view name : {Start, Ready, End}) {
        animator.SetTrigger(name);
        // Without the reset, the trigger would stay set before the board fires it.
        animator.ResetTrigger(name);
    }
}
