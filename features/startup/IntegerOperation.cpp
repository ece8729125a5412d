/*
 * Reads the parameter, adds and writes it back: with addValue 2, a value of 3 becomes 5.
 */
#include "features/startup/IntegerOperation.h"

void IntegerOperation::OnStateEnter(Velmo::Engine::Animator& animator) {
    animator.SetInteger(key, animator.GetInteger(key) + addValue);
}
