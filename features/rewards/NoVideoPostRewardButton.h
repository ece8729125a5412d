// The video button of the credits-reward view while no ad network is composed: each click answers
// as the ads do when no video is loaded, "not watched", one frame later, so the player's choice
// ends in the plain closing and nothing is paid.
#pragma once

#include "game/flow/IPostRewardVideoButton.h"

namespace Velmo::Engine {
class Button;
}

class NoVideoPostRewardButton final : public IPostRewardVideoButton {
public:
    // `button` must outlive every stream this hands out.
    explicit NoVideoPostRewardButton(Velmo::Engine::Button& button) : _button(button) {}

    Velmo::Common::Rx::Observable<bool> OnPostRewardClickAsObservable(int amount) override;

private:
    Velmo::Engine::Button& _button;
};
