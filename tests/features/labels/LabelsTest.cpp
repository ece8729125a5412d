// The six label components on a scene stepped frame by frame: the credit balance with and without
// its count-up, the bonus and reward amounts, the progression and the two level labels in every
// language.
#include "core/config/ApplicationConfig.h"
#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Label.h"
#include "features/labels/TextLevelIndexBehaviour.h"
#include "features/labels/api/TextCreditBonusAmountBehaviour.h"
#include "features/labels/api/TextCreditCountBehaviour.h"
#include "features/labels/api/TextCreditRewardAmountBehaviour.h"
#include "features/labels/api/TextLatticeLevelIndexBehaviour.h"
#include "features/labels/api/TextProgressionBehaviour.h"
#include "game/config/streams/ICreditsRewardConfigStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/user/CreditLedger.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Rx = Velmo::Common::Rx;
using namespace Velmo::Engine;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::CreditMovementReason;
using Velmo::Common::User::User;

namespace {

// Packs two reasons into the bit mask that the labels' filters hold.
constexpr int Bits(CreditMovementReason a, CreditMovementReason b) {
    return static_cast<int>(a) | static_cast<int>(b);
}

class TestLoggedUser final : public Velmo::Common::User::IUserLoggedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::shared_ptr<User>> observer) override {
        return _users.Subscribe(std::move(observer));
    }
    void Log(std::shared_ptr<User> user) { _users.OnNext(std::move(user)); }

private:
    // Replays the user to whoever subscribes later: LabelWorld logs in from its constructor,
    // before a test has called Init, and a plain subject would lose that value.
    Rx::ReplaySubject<std::shared_ptr<User>> _users;
};

// Keeps what a label needs alive for one test. The order of the members matters: the scene is
// built on the loop and the prefs on the store, so each must come after what it uses.
struct LabelWorld {
    Velmo::Common::User::CreditLedger ledger;
    FrameLoop loop;
    Scene scene{"labels", loop};
    MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    Localization localization{std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"};
    TestLoggedUser logged;
    std::shared_ptr<User> user;

    explicit LabelWorld(int credits) {
        Velmo::Common::ApplicationConfig config;
        config.startingCredits = credits;
        user = std::make_shared<User>(config, localization);
        logged.Log(user);
    }

    template <typename T>
    std::pair<T*, Label*> Add() {
        // Label and component share one object of the scene, and the component's text is read back
        // through that label. The returned pointers do not own anything.
        GameObject& object = scene.CreateObject("Label");
        Label* label = &object.AddComponent<Label>();
        return {&object.AddComponent<T>(), label};
    }
    void Frame(int frames = 1) { loop.StepFrames(frames); }
};

LevelStartData LevelOf(int index, Level::LatticeType type) {
    LevelStartData data;
    data.Level.levelIndex = index;
    data.Level.latticeType = type;
    return data;
}

}  // namespace

TEST(TextCreditCount, WithoutAnimationShowsTheBalanceAtLogInAndAfterEveryMovement) {
    LabelWorld world(50);
    auto [count, label] = world.Add<TextCreditCountBehaviour>();
    Label duplicate;
    count->_duplicateText = &duplicate;
    count->Init(world.logged);
    world.Frame();
    EXPECT_EQ(label->Text(), "50");
    // The balance goes 50, 60, 35 with no frame between a movement and its check, so the text must
    // change within the call itself.
    world.user->CreditRewardReceived(10);
    EXPECT_EQ(label->Text(), "60");
    ASSERT_TRUE(world.user->UseHint(25, LevelOf(3, Level::LatticeType::normal)));
    EXPECT_EQ(label->Text(), "35");
    EXPECT_EQ(duplicate.Text(), "35");
}

TEST(TextCreditCount, CountsUpInStepWithItsPercentAndSettlesOnTheBalance) {
    LabelWorld world(50);
    auto [count, label] = world.Add<TextCreditCountBehaviour>();
    count->_useAnimation = true;
    count->Init(world.logged);
    world.Frame(2);
    ASSERT_EQ(label->Text(), "50");

    // The log-in balance appeared without a count. This movement sets a new target, while the
    // percent, still 0, holds the text at the old balance.
    world.user->CreditRewardReceived(10);
    world.Frame(3);
    EXPECT_EQ(label->Text(), "50") << "nothing counts until the percent rises";
    // Between 50 and 60 the raw values are 52.5, 55, 57.5 and 60. Halves go to the even neighbour,
    // so 52.5 shows 52 and 57.5 shows 58.
    const std::pair<float, const char*> steps[] = {{0.25F, "52"}, {0.5F, "55"}, {0.75F, "58"}, {1, "60"}};
    for (const auto& [percent, shown] : steps) {
        count->SetApplyNextPercent(percent);
        world.Frame();
        EXPECT_EQ(label->Text(), shown) << percent;
    }
    EXPECT_EQ(count->ApplyNextPercent(), 0) << "a finished count settles and waits for the next one";

    // Because the percent went back to 0, this count from 60 to 70 starts at its beginning and
    // shows 65 half way. A percent left at 1 would have jumped straight to 70.
    world.user->CreditRewardReceived(10);
    world.Frame();
    EXPECT_EQ(label->Text(), "60") << "the next count starts from the settled balance";
    count->SetApplyNextPercent(0.5F);
    world.Frame();
    EXPECT_EQ(label->Text(), "65");
}

TEST(TextCreditCount, RoundsHalvesToEven) {
    struct Case {
        TextCreditCountBehaviour::Count count;
        float percent;
        int shown;
    };
    // Ties: 52.5 gives 52 and 53.5 gives 54. Off a tie the nearest number wins: 50.4 gives 50,
    // 50.6 gives 51. A falling count is handled too, and percents below 0 or above 1 are held to
    // the ends, 50 and 60.
    const Case cases[] = {{{50, 55}, 0.5F, 52},  {{50, 57}, 0.5F, 54}, {{50, 60}, 0.04F, 50},
                          {{50, 60}, 0.06F, 51}, {{60, 50}, 0.5F, 55}, {{50, 60}, -1, 50},
                          {{50, 60}, 2, 60}};
    for (const Case& c : cases) {
        EXPECT_EQ(TextCreditCountBehaviour::Shown(c.count, c.percent), c.shown)
            << c.count.first << " to " << c.count.second << " at " << c.percent;
    }
}

TEST(TextCreditCount, MovementsOutsideTheFilterShowAtOnce) {
    LabelWorld world(50);
    auto [count, label] = world.Add<TextCreditCountBehaviour>();
    count->_useAnimation = true;
    count->_useFilterReason = true;
    count->_filterReason = Bits(CreditMovementReason::Progression, CreditMovementReason::RewardedVideo);
    count->Init(world.logged);
    world.Frame(2);
    // The hint's reason is outside the mask, so 50 - 20 = 30 appears without a percent. The
    // reward's reason is inside, so the text waits at 30 although the balance is already 40.
    ASSERT_TRUE(world.user->UseHint(20, LevelOf(3, Level::LatticeType::normal)));
    world.Frame();
    EXPECT_EQ(label->Text(), "30") << "a hint is not counted";
    world.user->CreditRewardReceived(10);
    world.Frame();
    EXPECT_EQ(label->Text(), "30") << "a reward is";
}

TEST(TextCreditBonusAmount, ShowsTheFilteredMovementsTimesTheMultiplierWithTheSprite) {
    LabelWorld world(100);
    auto [bonus, label] = world.Add<TextCreditBonusAmountBehaviour>();
    bonus->_filter = Bits(CreditMovementReason::DailyBonus, CreditMovementReason::RewardedVideo);
    bonus->_multiplier = 2;
    bonus->_spriteIndex = 3;
    bonus->Init();
    world.Frame();
    // 25 times the multiplier 2 gives 50, followed by the sprite tag. The label shows the
    // movement's amount, not the balance.
    world.user->DailyBonusReceived(25);
    EXPECT_EQ(label->Text(), "50 <sprite=3>");
    ASSERT_TRUE(world.user->UseHint(20, LevelOf(3, Level::LatticeType::normal)));
    world.user->CreditRewardReceived(15);
    EXPECT_EQ(label->Text(), "50 <sprite=3>") << "hints and end-of-level rewards are not in the filter";
    // Text takes the amount as it is to be shown, without multiplying; a negative sprite index
    // leaves the tag out.
    EXPECT_EQ(TextCreditBonusAmountBehaviour::Text(50, -1), "50");
}

namespace {

class TestRewardConfig final : public ICreditsRewardConfigStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<CreditsRewardConfig> observer) override {
        return _config.Subscribe(std::move(observer));
    }
    // The first field stays at 5, so a label that changes with this call must be showing the
    // second.
    void Publish(int amount) { _config.OnNext({5, amount}); }

private:
    // Holds no value for late subscribers, so a test has to call Init before it publishes. The
    // progress and level streams below work the same way.
    Rx::Subject<CreditsRewardConfig> _config;
};

class TestProgress final : public Velmo::Common::User::IUserProgressStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<int> observer) override {
        return _values.Subscribe(std::move(observer));
    }
    void Progress(int progression) override { _values.OnNext(progression); }

private:
    Rx::Subject<int> _values;
};

class TestLevels final : public ILevelInitializedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<LevelStartData> observer) override {
        return _levels.Subscribe(std::move(observer));
    }
    void Init(const LevelStartData& level) { _levels.OnNext(level); }

private:
    Rx::Subject<LevelStartData> _levels;
};

class TestLanguage final : public Velmo::Common::User::IUserLanguageSelectedStream {
public:
    TestLanguage(Localization& localization) : _localization(localization), _language("en") {}
    Rx::Disposable Subscribe(Rx::Observer<std::string> observer) override {
        return _language.Subscribe(std::move(observer));
    }
    void Select(const std::string& code) {
        // The table is switched before the announcement: labels render again inside OnNext and
        // look their terms up then, so the other order would give the old language.
        _localization.SetCurrentLanguage(code);
        _language.OnNext(code);
    }

private:
    Localization& _localization;
    // Starts on en and hands the current code to each new subscriber, so labels have a language
    // from Init on.
    Rx::BehaviorSubject<std::string> _language;
};

}  // namespace

TEST(TextCreditRewardAmount, ShowsTheConfiguredReward) {
    LabelWorld world(100);
    TestRewardConfig config;
    auto [reward, label] = world.Add<TextCreditRewardAmountBehaviour>();
    reward->Init(config);
    world.Frame();
    config.Publish(15);
    EXPECT_EQ(label->Text(), "15");
    config.Publish(40);
    EXPECT_EQ(label->Text(), "40");
}

TEST(TextProgression, ShowsTheProgressionBareOrThroughItsFormat) {
    LabelWorld world(100);
    TestProgress progress;
    auto [bare, bareLabel] = world.Add<TextProgressionBehaviour>();
    bare->Init(progress, world.localization);
    auto [formatted, formattedLabel] = world.Add<TextProgressionBehaviour>();
    // Both labels listen to one stream; the key alone decides between the bare number and the
    // formatted text.
    formatted->_locKey = "Game/Level";
    formatted->Init(progress, world.localization);
    world.Frame();
    progress.Progress(12);
    EXPECT_EQ(bareLabel->Text(), "12");
    EXPECT_EQ(formattedLabel->Text(), "Level 12");
}

TEST(TextLevelIndex, RendersTheLevelNumberAgainInTheNewLanguage) {
    LabelWorld world(100);
    TestLevels levels;
    TestLanguage language(world.localization);
    auto [level, label] = world.Add<TextLevelIndexBehaviour>();
    level->_locKey = "Game/Level";
    level->_addToValue = 1;
    level->Init(levels, language, world.localization);
    world.Frame();
    // Index 6 plus the offset 1 gives 7.
    levels.Init(LevelOf(6, Level::LatticeType::normal));
    EXPECT_EQ(label->Text(), "Level 7");
    // No new level arrives here, so the component has to keep the last number and fill it into the
    // Italian term.
    language.Select("it");
    EXPECT_EQ(label->Text(), "Livello 7");
}

TEST(TextLatticeLevelIndex, PicksTheTermOfTheLevelsLatticeTypeElseTheDefaultElseTheNumber) {
    LabelWorld world(100);
    TestLevels levels;
    TestLanguage language(world.localization);
    auto [level, label] = world.Add<TextLatticeLevelIndexBehaviour>();
    // Two entries name easy; the expected Easy 5 comes from the earlier one, so the order of the
    // list matters.
    level->_locKeys = {{"Game/LevelEasy", Level::LatticeType::easy},
                       {"", Level::LatticeType::hard},
                       {"Game/LevelMedium", Level::LatticeType::easy}};
    level->_addToValue = 1;
    level->Init(levels, language, world.localization);
    world.Frame();
    struct Case {
        Level::LatticeType type;
        std::string defaultTerm;
        std::string shown;
    };
    const Case cases[] = {{Level::LatticeType::easy, "", "Easy 5"},
                          {Level::LatticeType::daily_puzzle, "", "5"},
                          {Level::LatticeType::daily_puzzle, "Game/Level", "Level 5"},
                          {Level::LatticeType::hard, "Game/Level", "Level 5"}};
    for (const Case& c : cases) {
        // The default term is changed after Init and before each level, so it must be read when
        // the level arrives. Index 4 plus 1 gives 5; daily_puzzle has no entry in the list and so
        // depends on the default.
        level->_defaultLocKey = c.defaultTerm;
        levels.Init(LevelOf(4, c.type));
        EXPECT_EQ(label->Text(), c.shown) << static_cast<int>(c.type) << " default '" << c.defaultTerm << "'";
    }
    language.Select("fr");
    EXPECT_EQ(label->Text(), "Niveau 5");
}
