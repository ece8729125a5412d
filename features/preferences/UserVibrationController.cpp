/*
 * Pairs each vibration request with the latest setting and plays it only if that setting is on.
 * Requests alone drive the chain, so turning the setting on plays nothing by itself.
 */
#include "features/preferences/UserVibrationController.h"

#include "core/rx/operators/Where.h"
#include "core/rx/operators/WithLatestFrom.h"

#include <utility>

namespace Rx = Velmo::Common::Rx;

void UserVibrationController::Init(IUserWantsToUseVibration& userWantsToUseVibration,
                                   IUserUseVibrationStream& userUseVibrationStream, IHaptics& haptics) {
    _userWantsToUseVibration = &userWantsToUseVibration;
    _userUseVibrationStream = &userUseVibrationStream;
    _haptics = &haptics;
}

void UserVibrationController::Initialize() {
    auto wanted = *_userWantsToUseVibration |
                  Rx::WithLatestFrom(*_userUseVibrationStream,
                                     [](HapticKind kind, bool on) {
                                         // The kind travels with the setting because the filter
                                         // below tests only the boolean, while Play needs the
                                         // kind.
                                         return std::pair{kind, on};
                                     }) |
                  Rx::Where([](const std::pair<HapticKind, bool>& request) { return request.second; });
    _disposable.Add(wanted.Subscribe(
        [this](const std::pair<HapticKind, bool>& request) { _haptics->Play(request.first); }));
}
