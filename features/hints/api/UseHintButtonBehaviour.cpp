/*
 * Combines three facts into one flag, the balance, the price and whether hints remain, and hands
 * it to Apply on each change. Nothing is applied until all three have arrived, so until then the
 * button keeps the state it was given elsewhere.
 */
#include "features/hints/api/UseHintButtonBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "game/board/IHintAvailableStream.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::HintConfig;
using Velmo::Common::User::User;

void UseHintButtonBehaviour::Init(IHintConfigStream& hintConfigStream,
                                  Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                                  IHintAvailableStream& hintAvailableStream) {
    // The enum field can hold any int, and the switch in Apply has no default, so a bad value is
    // stopped here instead of silently doing nothing.
    if (static_cast<int>(_method) < 0 || static_cast<int>(_method) > 2)
        throw std::out_of_range("UseHintButtonBehaviour: method " +
                                std::to_string(static_cast<int>(_method)));
    // The login gives the starting balance and each movement then carries the new total, so the
    // latest value of either source is the current one.
    auto balance = Rx::Merge(
        userLoggedStream | Rx::Select([](const std::shared_ptr<User>& user) { return user->Credits(); }),
        User::GetCreditMovement() |
            Rx::Select([](const CreditMovement& movement) { return movement.newStock; }));
    auto enough = Rx::CombineLatest(balance, hintConfigStream, [](int credits, const HintConfig& config) {
        // A balance equal to the price is enough: 50 credits pay for a hint of 50, 49 do not.
        return credits >= config.cost;
    });
    SetObservable(Rx::CombineLatest(enough, hintAvailableStream,
                                    [](bool canPay, bool available) { return canPay && available; }) |
                  Rx::DoOnNext([this](bool usable) { Apply(usable); }));
}

void UseHintButtonBehaviour::Apply(bool usable) {
    if (component == nullptr) return;
    switch (_method) {
        case Method::Interactable:
            component->SetInteractable(usable);
            break;
        case Method::Enable:
            component->SetEnabled(usable);
            break;
        case Method::Active:
            // This switches off the whole object that holds the button, along with whatever else
            // sits on it.
            component->Owner().SetActive(usable);
            break;
    }
}
