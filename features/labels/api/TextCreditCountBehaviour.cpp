/*
 * Shows the balance either directly or as a count between two totals. In the animated form,
 * balances are folded into a start and end pair, and SetApplyNextPercent moves the label between
 * them. The field _applyNextPercent is shared: the setter writes it, a new count resets it, and
 * the final combination reads it.
 */
#include "features/labels/api/TextCreditCountBehaviour.h"

#include "core/rx/Rx.h"
#include "features/labels/LabelText.h"
#include "game/user/User.h"

#include <cmath>
#include <memory>
#include <string>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::User;

namespace {

// One balance update: the new total, and whether the label counts towards it or jumps.
struct Balance {
    int credits = 0;
    bool animate = false;
};

}  // namespace

// Percents outside 0 to 1 are clamped to the ends. From 100 to 150, 0.25 gives 112.5, shown as
// 112.
int TextCreditCountBehaviour::Shown(const Count& count, float percent) {
    if (percent <= 0) return count.first;
    if (percent >= 1) return count.second;
    const double value = count.first + static_cast<double>(count.second - count.first) * percent;
    return static_cast<int>(std::nearbyint(value));
}

void TextCreditCountBehaviour::Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream) {
    auto credits = [](const std::shared_ptr<User>& user) { return user->Credits(); };
    if (!_useAnimation) {
        SetObservable(Rx::Merge(userLoggedStream | Rx::Select(credits),
                                User::GetCreditMovement() | Rx::Select([](const CreditMovement& movement) {
                                    return movement.newStock;
                                })) |
                      Rx::DoOnNext([this](int count) { SetValue(count); }));
        return;
    }
    auto percents = _percents.AsObservable();
    // A finished count re-reads the balance, so the label settles on the true one.
    auto settled = Rx::Merge(userLoggedStream | Rx::Select(credits),
                             percents | Rx::Where([](float percent) { return percent >= 1; }) |
                                 Rx::WithLatestFrom(userLoggedStream,
                                                    [credits](float, const std::shared_ptr<User>& user) {
                                                        return credits(user);
                                                    })) |
                   Rx::Select([](int balance) {
                       return Balance{balance, false};
                   });
    auto movements = User::GetCreditMovement() | Rx::Select([this](const CreditMovement& movement) {
                         // Without the reason filter every movement animates.
                         const bool filtered =
                             _useFilterReason && (static_cast<int>(movement.reason) & _filterReason) == 0;
                         return Balance{movement.newStock, !filtered};
                     });
    auto counts = Rx::Merge(settled, movements) |
                  Rx::Scan(Count{-1, -1}, [this](const Count& previous, const Balance& balance) {
                      // Written directly, not through the setter, so that no percent is sent while
                      // the pair is still being built.
                      _applyNextPercent = 0;
                      const bool keepsStart = balance.animate && previous.first >= 0 && previous.second >= 0;
                      return Count{keepsStart ? previous.first : balance.credits, balance.credits};
                  });
    // The percent is read as it is combined: a new count restarts it at 0 before the next change.
    SetObservable(
        Rx::CombineLatest(counts, percents | Rx::StartWith(0.0F),
                          [this](const Count& count, float) { return Shown(count, _applyNextPercent); }) |
        Rx::DoOnNext([this](int count) { SetValue(count); }));
}

void TextCreditCountBehaviour::SetApplyNextPercent(float percent) {
    // An animation that writes the same percent again causes no label update.
    if (percent == _applyNextPercent) return;
    // Stored before it is sent, because the subscribers read the field.
    _applyNextPercent = percent;
    _percents.OnNext(percent);
}

void TextCreditCountBehaviour::SetValue(int count) {
    LabelText::Show(component, _duplicateText, std::to_string(count));
}
