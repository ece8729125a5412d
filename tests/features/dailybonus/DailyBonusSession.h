// The daily bonus on the gameplay-only composition, on a given settings store: a configuration the
// test publishes, a popup queue and presenting stream the test plays the popups of, and the
// payments, ledger and time left as they come. The game's clock runs from a chosen local time with
// the frame loop's time, and can be moved.
#pragma once

#include "core/rx/Rx.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/store/SettingsStore.h"
#include "features/dailybonus/DailyBonusAvailable.h"
#include "features/dailybonus/DailyBonusObtained.h"
#include "features/dailybonus/DailyBonusTimeLeft.h"
#include "game/config/DailyBonusConfig.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"
#include "tests/support/game/GameplaySession.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentingPopupStream.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace DailyBonusTest {

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::Ticks;

class TestQueue final : public Popups::IPopupWaitingQueueStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::vector<Popups::PopupData>> observer) override {
        return _list.Subscribe(std::move(observer));
    }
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

// What the test plays and moves, made before the composition that is handed it.
struct DailyBonusScript {
    TestQueue queue{};
    TestPresenting presenting{};
    Popups::PopupData popup{"DailyBonus", 0, 0, 0, true, Velmo::ViewManager::ViewManager::Action::Click};
    std::int64_t utcStart = 0;
    std::int64_t moved = 0;
};

class DailyBonusSession : public DailyBonusScript, public GameplayTest::GameplaySession {
public:
    static constexpr int StartingCredits = 25;

    DailyBonusSession(Velmo::Engine::ISettingsStore& store, const DailyBonusConfig& bonus,
                      std::int64_t startUtcTicks = StartTicks)
        : DailyBonusScript{.utcStart = startUtcTicks}, GameplaySession(store, Compose(bonus)) {
        _probes.Add(obtained.Subscribe([this](const DailyBonusObtainedData& data) { paid.push_back(data); }));
        _probes.Add(Velmo::Common::User::User::GetCreditMovement().Subscribe(
            [this](const Velmo::Common::User::CreditMovement& movement) {
                if (movement.reason == Velmo::Common::User::CreditMovementReason::DailyBonus)
                    ledger.push_back(movement.amount);
            }));
        _probes.Add(timeLeft.Subscribe([this](const DailyBonusState& value) { state = value; }));
    }
    ~DailyBonusSession() { _probes.Dispose(); }

    // Time passes on the clock and the frame loop alike.
    void Pass(std::chrono::minutes minutes) { loop.Advance(minutes, std::chrono::seconds(30)); }
    // The device's clock is set forward (or back, below zero) while the game is in the background;
    // then the game comes back to the foreground.
    void MoveClockWhilePaused(std::int64_t ticks) {
        Velmo::Engine::ApplicationFocus::SetWindowFocused(false);
        moved += ticks;
        Velmo::Engine::ApplicationFocus::SetWindowFocused(true);
        loop.Step();
    }
    // Presents the popup at the head of the queue, as the popup queue does.
    bool PresentQueued() {
        if (queue.waiting.empty()) return false;
        const auto data = queue.waiting.front();
        queue.Consume(data);
        presenting.Show(data);
        loop.Step();
        return true;
    }
    bool Available() {
        std::optional<DailyBonusAvailableData> last;
        available.Subscribe([&last](const DailyBonusAvailableData& data) { last = data; }).Dispose();
        return last && last->available;
    }
    // The remote configuration brings another daily bonus.
    void PublishConfig(const DailyBonusConfig& bonus) {
        RemoteConfig config = remoteConfig.Current();
        config.dailyBonusConfig = bonus;
        remoteConfig.Publish(config);
    }

    DailyBonusObtained& obtained = Resolve<DailyBonusObtained>();
    DailyBonusTimeLeft& timeLeft = Resolve<DailyBonusTimeLeft>();
    DailyBonusAvailable& available = Resolve<DailyBonusAvailable>();
    std::vector<DailyBonusObtainedData> paid;
    std::vector<int> ledger;
    std::optional<DailyBonusState> state;

private:
    // Called before the composition is made: the clock reads its frame loop only once it runs.
    Options Compose(const DailyBonusConfig& bonus) {
        Options options;
        options.startingCredits = StartingCredits;
        options.remoteConfig.dailyBonusConfig = bonus;
        options.dailyBonus.emplace(GameplayRecipe::DailyBonus{queue, presenting, popup});
        options.clock = [this] {
            return Ticks::ToTimePoint(
                utcStart + moved +
                std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                    loop.GetScheduler().Now())
                    .count());
        };
        return options;
    }

    Rx::CompositeDisposable _probes;
};

}  // namespace DailyBonusTest
