// Two whole games in one process, each driven on a thread of its own, take turns: neither sees the
// other's clock, ledger, screen, focus or settings.
#include "core/storage/PlayerPrefsStream.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/ui/Screen.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"
#include "tests/app/game/GameSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Velmo::Common::Ticks;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::User;
using Velmo::Engine::ApplicationFocus;
using Velmo::Engine::Screen;

// A thread that runs what it is handed, one task at a time, while the caller waits for it: the
// two games never run at once, so the turns are the whole schedule.
class TurnThread {
public:
    TurnThread() : _thread([this] { Serve(); }) {}
    ~TurnThread() {
        Run({});
        _thread.join();
    }

    // Runs `task` on this thread and returns once it is done; an empty task ends the thread.
    void Run(std::function<void()> task) {
        std::unique_lock lock(_mutex);
        _task = std::move(task);
        _pending = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return !_pending; });
    }

private:
    void Serve() {
        while (true) {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _pending; });
            auto task = std::move(_task);
            if (task) task();
            _pending = false;
            _changed.notify_all();
            if (!task) return;
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<void()> _task;
    bool _pending = false;
    std::thread _thread;
};

// One game on its own thread, with what it heard on its ledger.
struct GameOnItsThread {
    explicit GameOnItsThread(std::chrono::system_clock::time_point clockStart) {
        thread.Run([this, clockStart] {
            session.emplace(GameSessionOptions{.clockStart = clockStart});
            ledger = User::GetCreditMovement().Subscribe(
                [this](const CreditMovement& movement) { heard.push_back(movement.amount); });
        });
    }
    ~GameOnItsThread() {
        thread.Run([this] {
            ledger.Dispose();
            session.reset();
        });
    }

    std::shared_ptr<User> Player() {
        std::shared_ptr<User> player;
        auto subscription =
            session->runtime.Game()->container->Resolve<Velmo::Common::User::IUserLoggedStream>().Subscribe(
                [&player](const std::shared_ptr<User>& user) { player = user; });
        subscription.Dispose();
        return player;
    }

    TurnThread thread;
    std::optional<GameSession> session;
    Velmo::Common::Rx::Disposable ledger;
    std::vector<int> heard;
};

constexpr auto NewYear = std::chrono::sys_days{std::chrono::year{2027} / 1 / 1};
constexpr auto Midsummer = std::chrono::sys_days{std::chrono::year{2031} / 6 / 21};

TEST(TwoRuntimes, EachGameKeepsItsOwnClockLedgerScreenFocusAndSettings) {
    GameOnItsThread first(NewYear);
    GameOnItsThread second(Midsummer);
    first.thread.Run([&] { ASSERT_NE(first.session->EnterGame(), nullptr); });
    second.thread.Run([&] { ASSERT_NE(second.session->EnterGame(), nullptr); });

    std::optional<ApplicationFocus::Cover> cover;
    first.thread.Run([&] {
        EXPECT_LT(Ticks::UtcNow() - Ticks::FromTimePoint(NewYear), Ticks::PerDay) << "the first game's clock";
        first.Player()->CreditRewardReceived(7);
        ASSERT_TRUE(first.session->StepUntilSaved([&] { return !first.heard.empty(); }));
        Screen::SetSize(800, 600);
        cover.emplace(ApplicationFocus::Hold());
        Velmo::Common::PlayerPrefsStream::GetInstance().SetIntValue("TwoRuntimesProbe", 1);
    });
    second.thread.Run([&] {
        EXPECT_LT(Ticks::UtcNow() - Ticks::FromTimePoint(Midsummer), Ticks::PerDay)
            << "the second game's clock";
        second.session->runtime.Loop().StepFrames(5);
        EXPECT_TRUE(second.heard.empty()) << "the first game's credits reached the second game's ledger";
        EXPECT_EQ(Screen::Width(), 1080);
        EXPECT_TRUE(ApplicationFocus::HasFocus());
        EXPECT_EQ(Velmo::Common::PlayerPrefsStream::GetInstance().GetIntValue("TwoRuntimesProbe", 0), 0);
        second.Player()->CreditRewardReceived(3);
        ASSERT_TRUE(second.session->StepUntilSaved([&] { return !second.heard.empty(); }));
    });
    first.thread.Run([&] {
        EXPECT_EQ(first.heard, std::vector<int>{7});
        EXPECT_EQ(Screen::Width(), 800);
        EXPECT_FALSE(ApplicationFocus::HasFocus());
        cover.reset();
    });
    EXPECT_EQ(second.heard, std::vector<int>{3});
}

}  // namespace
