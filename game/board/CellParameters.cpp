#include "game/board/CellParameters.h"

#include "engine/animation/Animator.h"

void DeclareCellParameters(Velmo::Engine::Animator& animator) {
    animator.SetBool("select", false);
    for (const char* name : {"order", "directionIn", "directionOut"}) animator.SetInteger(name, 0);
    for (const char* name : {"start", "ready", "end"}) {
        animator.SetTrigger(name);
        animator.ResetTrigger(name);
    }
}
