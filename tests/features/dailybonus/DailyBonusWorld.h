// The daily bonus composed as the game composes it, on a given settings store: the logged
// player, a configuration the test publishes, the availability, payment and time-left streams,
// and the controller with a waiting queue and a presenting stream the test plays the popups of.
// The game's clock runs from a chosen local time with the frame loop's time, and can be moved.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/rx/Rx.h"
#include "core/storage/DataStorage.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/loop/FrameLoop.h"
#include "engine/store/SettingsStore.h"
#include "features/dailybonus/DailyBonusAvailable.h"
#include "features/dailybonus/DailyBonusController.h"
#include "features/dailybonus/DailyBonusObtained.h"
#include "features/dailybonus/DailyBonusTimeLeft.h"
#include "features/user/UserLoggedStream.h"
#include "game/config/streams/IDailyBonusConfigStream.h"
#include "game/runtime/RuntimeServices.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentingPopupStream.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace DailyBonusTest {

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::Ticks;

// Feeds the configuration to the streams under test. A BehaviorSubject keeps its latest value, so
// whoever subscribes gets the current configuration at once, and Publish replaces it for present
// and later subscribers alike.
class TestBonusConfig final : public IDailyBonusConfigStream {
public:
    explicit TestBonusConfig(DailyBonusConfig config) : _config(std::move(config)) {}
    Rx::Disposable Subscribe(Rx::Observer<DailyBonusConfig> observer) override {
        return _config.Subscribe(std::move(observer));
    }
    void Publish(const DailyBonusConfig& config) { _config.OnNext(config); }

private:
    Rx::BehaviorSubject<DailyBonusConfig> _config;
};

// Stands in for the popup queue. The list is public so that a test can look at it directly; every
// real change also publishes the whole list, and a call that changes nothing publishes nothing.
// The stream is a plain Subject, so a late subscriber hears nothing until the next change.
class TestQueue final : public Popups::IPopupWaitingQueueStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::vector<Popups::PopupData>> observer) override {
        return _list.Subscribe(std::move(observer));
    }
    // Removes the first entry equal to data and publishes what is left. The return straight after
    // the erase matters, because the erase invalidates the iterator. With no equal entry the list
    // stays as it is and the result is false.
    bool Consume(const Popups::PopupData& data) override {
        for (auto it = waiting.begin(); it != waiting.end(); ++it) {
            if (*it == data) {
                waiting.erase(it);
                _list.OnNext(waiting);
                return true;
            }
        }
        return false;
    }
    // Keeps the entries distinct: adding a popup that already waits leaves one entry and publishes
    // nothing.
    void Add(const Popups::PopupData& data) override {
        for (const auto& queued : waiting) {
            if (queued == data) return;
        }
        waiting.push_back(data);
        _list.OnNext(waiting);
    }

    std::vector<Popups::PopupData> waiting;

private:
    Rx::Subject<std::vector<Popups::PopupData>> _list;
};

class TestPresenting final : public Popups::IPresentingPopupStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<Popups::PopupData> observer) override {
        return _shown.Subscribe(std::move(observer));
    }
    void Show(const Popups::PopupData& data) { _shown.OnNext(data); }

private:
    Rx::Subject<Popups::PopupData> _shown;
};

inline DailyBonusConfig Config(int timingInMinutes, std::vector<int> amounts) {
    return {timingInMinutes, std::vector<std::int32_t>(amounts.begin(), amounts.end())};
}

// 2027-01-01 09:00, the clock's start unless a test chooses another.
constexpr std::int64_t StartTicks = 639'343'908'000'000'000;

// The clock and the probes capture this, so a world must stay where it was built and cannot be
// copied or moved while in use.
class DailyBonusWorld {
public:
    static constexpr int StartingCredits = 25;

    // The order counts. The clock comes first, so that everything after it reads the chosen time;
    // the starting credits are set before LogIn, which may create a user from them. The streams
    // form a ring: obtained takes available before available has had its own Init, and available
    // in turn depends on timeLeft, which depends on obtained.
    DailyBonusWorld(Velmo::Engine::ISettingsStore& store, const DailyBonusConfig& bonus,
                    std::int64_t startUtcTicks = StartTicks)
        : prefs(store), config(bonus), _utcStart(startUtcTicks) {
        // Computes the time anew on each call, so both Pass and a moved clock show at once. Loop
        // time is cast to units of 100 nanoseconds: one minute of frames adds 600,000,000 ticks to
        // the start.
        services.clock.Set([this] {
            return Ticks::ToTimePoint(
                _utcStart + _moved +
                std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                    loop.GetScheduler().Now())
                    .count());
        });
        applicationConfig.startingCredits = StartingCredits;
        LogIn();
        obtained.Init(available, logged, config);
        timeLeft.Init(config, obtained, _disposable);
        available.Init(timeLeft, _disposable);
        controller.Init(obtained, available, queue, presenting, {popup});
        controller.Initialize();
        _probes.Add(obtained.Subscribe([this](const DailyBonusObtainedData& data) { paid.push_back(data); }));
        _probes.Add(Velmo::Common::User::User::GetCreditMovement().Subscribe(
            [this](const Velmo::Common::User::CreditMovement& movement) {
                // Movements with other reasons are left out, so the ledger can be compared with
                // the bonuses alone.
                if (movement.reason == Velmo::Common::User::CreditMovementReason::DailyBonus)
                    ledger.push_back(movement.amount);
            }));
        _probes.Add(timeLeft.Subscribe([this](const DailyBonusState& value) { state = value; }));
    }
    // The probes go first, so nothing is recorded while the controller and streams are torn down.
    // The credit movements come from a static call and not from a member of this world, so the
    // probe that captures this has to be detached here.
    ~DailyBonusWorld() {
        _probes.Dispose();
        controller.Dispose();
        _disposable.Dispose();
    }

    // Time passes on the clock and the frame loop alike.
    void Pass(std::chrono::minutes minutes) { loop.Advance(minutes, std::chrono::seconds(30)); }
    // The device's clock is set forward (or back, below zero) while the game is in the background;
    // then the game comes back to the foreground.
    void MoveClockWhilePaused(std::int64_t ticks) {
        // The shift happens between the two focus changes, so whatever reacts to the returning
        // focus already reads the moved clock. The frame loop's own time does not jump with it.
        Velmo::Engine::ApplicationFocus::SetWindowFocused(false);
        _moved += ticks;
        Velmo::Engine::ApplicationFocus::SetWindowFocused(true);
        loop.Step();
    }
    // Presents the popup at the head of the queue, as the popup queue does.
    bool PresentQueued() {
        if (queue.waiting.empty()) return false;
        // A copy, because Consume erases the entry at the front and a reference to it would dangle
        // by the time it is shown.
        const auto data = queue.waiting.front();
        queue.Consume(data);
        presenting.Show(data);
        loop.Step();
        return true;
    }
    // Reads the present value by subscribing and disposing in one statement, which relies on the
    // stream delivering during Subscribe. Without a value the answer is false, the same as for an
    // unavailable bonus.
    bool Available() {
        std::optional<DailyBonusAvailableData> last;
        available.Subscribe([&last](const DailyBonusAvailableData& data) { last = data; }).Dispose();
        return last && last->available;
    }
    std::shared_ptr<Velmo::Common::User::User> User() { return _user; }

    Velmo::Common::RuntimeServices services;
    Velmo::Common::PlayerPrefsStream prefs;
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::Localization localization{std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"};
    Velmo::Common::ApplicationConfig applicationConfig;
    Velmo::Common::User::UserLoggedStream logged;
    TestBonusConfig config;
    TestQueue queue;
    TestPresenting presenting;
    Popups::PopupData popup{"DailyBonus", 0, 0, 0, true, Velmo::ViewManager::ViewManager::Action::Click};
    DailyBonusObtained obtained;
    DailyBonusTimeLeft timeLeft;
    DailyBonusAvailable available;
    DailyBonusController controller;
    std::vector<DailyBonusObtainedData> paid;
    std::vector<int> ledger;
    // Empty until timeLeft has delivered a value, then the latest one.
    std::optional<DailyBonusState> state;

private:
    void LogIn();

    std::int64_t _utcStart;
    // The sum of the shifts so far: a day forward and a day back leave 0.
    std::int64_t _moved = 0;
    Rx::CompositeDisposable _disposable;
    Rx::CompositeDisposable _probes;
    std::shared_ptr<Velmo::Common::User::User> _user;
};

// Looks for a player saved in the settings under the stored identifier and logs that one in, so a
// second world on the same store can continue with the first one's player. With no identifier, or
// nothing loaded for it, a new user is made with the configured starting credits.
inline void DailyBonusWorld::LogIn() {
    auto& prefs = Velmo::Common::PlayerPrefsStream::GetInstance();
    const std::string guid = prefs.Store().GetString(Velmo::Common::User::UserData::GuidPrefsKey);
    std::optional<Velmo::Common::User::UserData> stored;
    if (!guid.empty())
        stored = Velmo::Common::DataStorage::LoadFromPrefs<Velmo::Common::User::UserData>(guid).value;
    _user = stored ? std::make_shared<Velmo::Common::User::User>(*stored, localization)
                   : std::make_shared<Velmo::Common::User::User>(applicationConfig, localization);
    logged.Log(_user);
}

}  // namespace DailyBonusTest
