/*
 * Tests how configuration texts become whole RemoteConfig records, first from the defaults and
 * then again when a fetch succeeds, and how the feature streams pick their own entry out of them.
 * A scripted service queues every fetch, so a test decides when and how it is answered, and the
 * frame loop is stepped by hand. The usual order is to subscribe, step one frame and then answer
 * the fetch. ObservableRemoteConfig keeps static state, so it is reset before and after each case.
 * The last case replaces the scripted service with the simulation bridge.
 */
#include "game/config/streams/RemoteConfigStream.h"

#include "core/rx/testing/Recorder.h"
#include "engine/loop/FrameLoop.h"
#include "game/config/streams/AdParametersConfigStream.h"
#include "game/config/streams/CreditsRewardConfigStream.h"
#include "game/config/streams/DailyBonusConfigStream.h"
#include "game/config/streams/DailyPuzzleConfigStream.h"
#include "game/config/streams/HintConfigStream.h"
#include "game/config/streams/LocalNotificationConfigStream.h"
#include "game/config/streams/NewScenaryConfigStream.h"
#include "game/config/streams/ObservableRemoteConfig.h"
#include "game/config/streams/RatingConfigStream.h"
#include "game/config/streams/RemoteConfigFetchedStream.h"
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Telemetry::RemoteConfig::FetchCompletHandler;
using Telemetry::RemoteConfig::ObservableRemoteConfig;
using Telemetry::RemoteConfig::TelemetryDefaults;
using Telemetry::RemoteConfig::TelemetryRemoteConfig;
using Telemetry::RemoteConfig::TelemetrySimulationBridge;
using Velmo::Common::Rx::CompositeDisposable;
using Velmo::Common::Rx::Testing::Recorder;
using Velmo::Engine::FrameLoop;

namespace {

// A service whose fetches the test answers; an answered success is read once activated.
class ScriptedService final : public Telemetry::RemoteConfig::TelemetryBridge {
public:
    // Kept outside the service, because the service is handed over as a unique_ptr and the test
    // still needs to see and steer its state. Fetched values wait in next and are not read until
    // they are moved to active.
    struct Script {
        std::vector<std::int64_t> fetchExpirations;
        std::vector<FetchCompletHandler> pending;
        TelemetryDefaults next;
        TelemetryDefaults active;
        TelemetryDefaults defaults;
        bool fetchedWaiting = false;
        int configured = 0;
    };

    explicit ScriptedService(Script& script) : _script(script) {}
    void Configure(bool) override { ++_script.configured; }
    // Replaces the active values as a whole, so a key missing from the latest fetch falls back to
    // its default and does not keep an older value. Returns false when no new fetch is waiting,
    // which makes a second call harmless.
    bool ActivateFetched() override {
        if (!_script.fetchedWaiting) return false;
        _script.active = _script.next;
        _script.fetchedWaiting = false;
        return true;
    }
    // Only records the request; nothing is answered until AnswerFetch calls the stored handler.
    void Fetch(std::int64_t seconds, FetchCompletHandler onComplete) override {
        _script.fetchExpirations.push_back(seconds);
        _script.pending.push_back(std::move(onComplete));
    }
    // Recorded as -1, so a fetch without an expiration cannot be mistaken for a forced one, which
    // asks for 0.
    void Fetch(FetchCompletHandler onComplete) override { Fetch(-1, std::move(onComplete)); }
    bool GetBool(const std::string&) const override { return false; }
    std::vector<std::uint8_t> GetByteArray(const std::string&) const override { return {}; }
    double GetDouble(const std::string&) const override { return 0; }
    std::int64_t GetLong(const std::string&) const override { return 0; }
    std::string GetString(const std::string& key) const override {
        // Activated values win over the registered defaults, and a key found in neither reads as
        // an empty text.
        if (auto value = _script.active.find(key); value != _script.active.end()) return value->second;
        if (auto value = _script.defaults.find(key); value != _script.defaults.end()) return value->second;
        return {};
    }
    void SetDefaults(const TelemetryDefaults& defaults) override { _script.defaults = defaults; }

private:
    Script& _script;
};

// The values are not zero, so an entry that kept its default can be told from one that was read
// with fields missing.
RemoteConfig Defaults() {
    RemoteConfig defaults;
    defaults.hintConfig.cost = 20;
    defaults.creditsRewardConfig = {.step = 5, .amount = 15};
    defaults.ratingConfig = {.minLevelIndex = 15, .rate = 30, .maxShowing = 3};
    defaults.dailyBonusConfig = {.timingInMinutes = 1440, .amounts = {10, 20}};
    return defaults;
}

class RemoteConfigStreamTest : public ::testing::Test {
protected:
    // The reset comes first to drop whatever an earlier case left in the static state. The stream
    // is given its disposable before Init.
    RemoteConfigStreamTest() {
        ObservableRemoteConfig::Reset();
        _stream.SetDisposable(_context);
        _stream.Init(_defaults);
    }
    // Disposing comes first, while the stream and the service still exist, since members are
    // destroyed only after this body. The reset then leaves nothing static behind for the next
    // case.
    ~RemoteConfigStreamTest() override {
        _context.Dispose();
        ObservableRemoteConfig::Reset();
    }

    // Answers the oldest fetch; a success first gives the service `values` as its fetched ones.
    void AnswerFetch(bool succeeded, TelemetryDefaults values = {}) {
        ASSERT_FALSE(_script.pending.empty());
        if (succeeded) {
            _script.next = std::move(values);
            _script.fetchedWaiting = true;
        }
        // The handler is taken out of the queue before it is called: if it led to another fetch,
        // that would add to the same vector while one of its elements was still running.
        auto handler = std::move(_script.pending.front());
        _script.pending.erase(_script.pending.begin());
        handler(succeeded);
    }

    IRemoteConfigStream& Stream() { return _stream; }

    FrameLoop _loop;
    // Declared before the service, which holds a reference to it, so that it is also destroyed
    // after the service.
    ScriptedService::Script _script;
    TelemetryRemoteConfig _service{std::make_unique<ScriptedService>(_script)};
    CompositeDisposable _context;
    RemoteConfig _defaults = Defaults();
    RemoteConfigStream _stream;
};

}  // namespace

TEST_F(RemoteConfigStreamTest, TheFirstRecordComesAFrameAfterTheFirstSubscriberAndHoldsTheDefaults) {
    Recorder<RemoteConfig> records;
    Stream().Subscribe(records.AsObserver());
    // Subscribing by itself does nothing visible: there is no record and the service is not even
    // configured until the next frame.
    EXPECT_TRUE(records.Values().empty());
    EXPECT_EQ(_script.configured, 0);

    _loop.Step();
    ASSERT_EQ(records.Values().size(), 1u);
    EXPECT_EQ(records.Values()[0], _defaults);
    EXPECT_EQ(_script.configured, 1);
    // The first fetch accepts cached values up to the normal refresh time; only a forced refresh
    // asks for 0.
    EXPECT_EQ(_script.fetchExpirations,
              (std::vector<std::int64_t>{ObservableRemoteConfig::RefreshTimeInSeconds}));
    EXPECT_EQ(_script.defaults.size(), 9u) << "the defaults are registered with the service";

    _loop.StepFrames(30);
    EXPECT_EQ(records.Values().size(), 1u) << "no second record while the fetch is unanswered";
}

TEST_F(RemoteConfigStreamTest, ASuccessfulFetchBringsASecondRecordAndAFailedOneNothing) {
    Recorder<RemoteConfig> records;
    Stream().Subscribe(records.AsObserver());
    _loop.Step();

    // Four kinds of entry in one answer: a complete object, an object with a field left out, a
    // text that cannot be parsed and a plain string.
    AnswerFetch(true, {{"hintConfig", R"({"cost": 7})"},
                       {"creditsRewardConfig", R"({"amount": 3})"},
                       {"ratingConfig", "not json"},
                       {"UserExperiment", "B"}});
    ASSERT_EQ(records.Values().size(), 2u);
    const auto& second = records.Values()[1];
    EXPECT_EQ(second.hintConfig.cost, 7);
    // An entry that is present replaces its default as a whole, so the missing step does not keep
    // the default of 5.
    EXPECT_EQ(second.creditsRewardConfig, (CreditsRewardConfig{.step = 0, .amount = 3}))
        << "absent step reads 0";
    EXPECT_EQ(second.ratingConfig, _defaults.ratingConfig)
        << "an unreadable text falls back for its field only";
    // The answer had no such entry, so the registered default is read again.
    EXPECT_EQ(second.dailyBonusConfig, _defaults.dailyBonusConfig);
    EXPECT_EQ(second.UserExperiment(), "B");

    // The second fetch is answered with a failure, which must not publish a repeat of the current
    // record.
    ObservableRemoteConfig::FetchNow();
    AnswerFetch(false);
    EXPECT_EQ(records.Values().size(), 2u);
}

TEST_F(RemoteConfigStreamTest, ALateSubscriberGetsTheCurrentRecordAtOnceAndThenOnlyNewOnes) {
    // This subscriber ignores its records; it is there to start the stream, so that the one below
    // joins after a fetch has been answered.
    Stream().Subscribe(Velmo::Common::Rx::Observer<RemoteConfig>([](const RemoteConfig&) {}));
    _loop.Step();
    AnswerFetch(true, {{"hintConfig", R"({"cost": 9})"}});

    Recorder<RemoteConfig> late;
    Stream().Subscribe(late.AsObserver());
    ASSERT_EQ(late.Values().size(), 1u);
    EXPECT_EQ(late.Values()[0].hintConfig.cost, 9);
    _loop.StepFrames(5);
    EXPECT_EQ(late.Values().size(), 1u);
}

TEST_F(RemoteConfigStreamTest, AForcedRefreshSkipsTheCacheUntilAFetchSucceeds) {
    Stream().Subscribe(Velmo::Common::Rx::Observer<RemoteConfig>([](const RemoteConfig&) {}));
    _loop.Step();
    AnswerFetch(true);

    // Follows the expirations in the list below: the first fetch used the cached time; the flag
    // makes the next one 0; its failure leaves the flag set, so 0 again; the success clears it,
    // and the last fetch is back to the cached time.
    ObservableRemoteConfig::EnableForceRefresh();
    ObservableRemoteConfig::FetchNow();
    AnswerFetch(false);
    ObservableRemoteConfig::FetchNow();
    AnswerFetch(true);
    ObservableRemoteConfig::FetchNow();
    constexpr auto cached = ObservableRemoteConfig::RefreshTimeInSeconds;
    EXPECT_EQ(_script.fetchExpirations, (std::vector<std::int64_t>{cached, 0, 0, cached}));
}

TEST_F(RemoteConfigStreamTest, EachFeatureStreamSelectsItsEntryOfEveryRecord) {
    // All the feature streams are given the same source, so the single frame and the single
    // answered fetch below feed every one of them.
    HintConfigStream hints;
    hints.Init(_stream);
    CreditsRewardConfigStream credits;
    credits.Init(_stream);
    DailyBonusConfigStream dailyBonus;
    dailyBonus.Init(_stream);
    RatingConfigStream rating;
    rating.Init(_stream);
    AdParametersConfigStream ads;
    ads.Init(_stream);
    NewScenaryConfigStream scenery;
    scenery.Init(_stream);
    LocalNotificationConfigStream notifications;
    notifications.Init(_stream);
    DailyPuzzleConfigStream dailyPuzzle;
    dailyPuzzle.Init(_stream);
    RemoteConfigFetchedStream fetched;
    fetched.Init(_stream);

    Recorder<Velmo::Common::User::HintConfig> hintValues;
    Recorder<CreditsRewardConfig> creditValues;
    Recorder<DailyBonusConfig> bonusValues;
    Recorder<RatingConfig> ratingValues;
    Recorder<std::shared_ptr<const IRemoteConfig>> fetchedValues;
    static_cast<IHintConfigStream&>(hints).Subscribe(hintValues.AsObserver());
    static_cast<ICreditsRewardConfigStream&>(credits).Subscribe(creditValues.AsObserver());
    static_cast<IDailyBonusConfigStream&>(dailyBonus).Subscribe(bonusValues.AsObserver());
    static_cast<IRatingConfigStream&>(rating).Subscribe(ratingValues.AsObserver());
    static_cast<IRemoteConfigFetchedStream&>(fetched).Subscribe(fetchedValues.AsObserver());
    _loop.Step();
    AnswerFetch(true, {{"hintConfig", R"({"cost": 7})"}, {"UserExperiment", "B"}});

    // The default cost of 20 comes with the first record and the fetched 7 with the second.
    EXPECT_EQ(hintValues.Values(), (std::vector<Velmo::Common::User::HintConfig>{{20}, {7}}));
    // The answer carried no entry for this feature, yet its value arrives again, so subscribers
    // have to cope with repeats.
    EXPECT_EQ(creditValues.Values(), (std::vector<CreditsRewardConfig>(2, _defaults.creditsRewardConfig)))
        << "equal values are not filtered";
    EXPECT_EQ(bonusValues.Values().size(), 2u);
    EXPECT_EQ(ratingValues.Values().back(), _defaults.ratingConfig);
    ASSERT_EQ(fetchedValues.Values().size(), 2u);
    // Read after the second record has arrived: the first one still shows no experiment, so a
    // record already handed out is not changed by a later fetch.
    EXPECT_EQ(fetchedValues.Values()[0]->UserExperiment(), "");
    EXPECT_EQ(fetchedValues.Values()[1]->UserExperiment(), "B");

    // These four subscribe after two records have gone by and get only the latest, not the whole
    // history.
    Recorder<AdParametersConfig> adValues;
    Recorder<NewScenaryConfig> sceneryValues;
    Recorder<LocalNotificationConfig> notificationValues;
    Recorder<DailyPuzzleConfig> puzzleValues;
    static_cast<IAdParametersConfigStream&>(ads).Subscribe(adValues.AsObserver());
    static_cast<INewScenaryConfigStream&>(scenery).Subscribe(sceneryValues.AsObserver());
    static_cast<ILocalNotificationConfigStream&>(notifications).Subscribe(notificationValues.AsObserver());
    static_cast<IDailyPuzzleConfigStream&>(dailyPuzzle).Subscribe(puzzleValues.AsObserver());
    EXPECT_EQ(adValues.Values().size(), 1u) << "a late subscriber starts from the current record";
    EXPECT_EQ(sceneryValues.Values().size(), 1u);
    EXPECT_EQ(notificationValues.Values().size(), 1u);
    EXPECT_EQ(puzzleValues.Values().size(), 1u);
}

// Runs the stream over the simulation bridge, with its own loop and service and without the
// fixture, so it has to do the resetting and disposing itself.
TEST(RemoteConfigStreamOnTheSimulation, AFetchOnAnEvenSecondRepeatsTheDefaultRecordTenFramesLater) {
    ObservableRemoteConfig::Reset();
    FrameLoop loop;
    TelemetryRemoteConfig service{std::make_unique<TelemetrySimulationBridge>()};
    CompositeDisposable context;
    RemoteConfigStream stream;
    stream.SetDisposable(context);
    const auto defaults = Defaults();
    stream.Init(defaults);
    Recorder<RemoteConfig> records;
    static_cast<IRemoteConfigStream&>(stream).Subscribe(records.AsObserver());

    // One step delivers the defaults and starts the fetch. The simulation answers FetchFrames
    // steps later, and the record it leads to equals the first but is still published.
    loop.Step(10ms);
    EXPECT_EQ(records.Values(), (std::vector<RemoteConfig>{defaults}));
    loop.StepFrames(TelemetrySimulationBridge::FetchFrames, 10ms);
    EXPECT_EQ(records.Values(), (std::vector<RemoteConfig>(2, defaults)));

    context.Dispose();
    ObservableRemoteConfig::Reset();
}
