// An animator state behaviour: entering its state adds `addValue` to the integer parameter `key`.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <string>

class IntegerOperation final : public Velmo::Engine::StateMachineBehaviour {
public:
    std::string key;
    int addValue = 0;

    void OnStateEnter(Velmo::Engine::Animator& animator) override;
};
