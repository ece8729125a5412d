// The whole game as a player starts it, headless: consent on the loading scene, then the game
// scene's views and board, driven by pointer events at the screen positions of what is drawn.
#include "app/autoplay/AutoplayDriver.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/config/ApplicationConfig.h"
#include "core/storage/DataStorage.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/input/InputDispatcher.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "features/labels/api/TextCreditBonusAmountBehaviour.h"
#include "features/savestatus/api/SaveStatusNotice.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/LevelAssetSet.h"
#include "game/levels/LevelCode.h"
#include "game/look/Palette.h"
#include "game/stats/PlayerStatistics.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"
#include "platform/sdl/FontLibrary.h"
#include "tests/app/game/GameSession.h"
#include "tests/app/game/OffscreenFrame.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"
#include "ui/ingamenotification/InGameNotificationBannerBuilder.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string_view>

using namespace Velmo::Engine;
namespace VM = Velmo::ViewManager;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

namespace {

// One session runs through the whole test, so each view is checked in the state the previous one
// left. Settings are opened twice on purpose: before the board has ever been entered, and again
// after it has been shown dimmed behind the start screen, when a board left visible would be
// noticed.
TEST(GameScene, AFirstLaunchAcceptsConsentThenWalksTheViewsWithTheBoardOnlyWhereItBelongs) {
    GameSession game;
    // Looks the button up afresh at each call and gives null while it is missing or inactive, so a
    // wait can poll it before the panel exists. Keep no pointer from it past the tap, since the
    // loading scene gives way to the game scene.
    const auto accept = [&game]() -> RectTransform* {
        GameObject* object = game.runtime.Scenes().Active().Find(LoadingSceneBuilder::AcceptPath);
        return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<RectTransform>()
                                                                : nullptr;
    };
    // Being active is not enough for a tap: the wait also asks that a touch at the button's middle
    // reaches it. The null test comes first because the second half dereferences the result.
    ASSERT_TRUE(game.StepUntil(
        [&] { return accept() != nullptr && game.Reaches(*accept(), GameSession::Middle(*accept())); }));
    game.Tap(GameSession::Middle(*accept()));
    ASSERT_TRUE(game.StepUntil([&game] { return game.runtime.Game() != nullptr; }));
    GameScene& scene = *game.runtime.Game();
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Splash; }));
    // Counts the cells that would get a touch at their own middle. Hints() serves throughout these
    // tests as the list of the board's cells, so a count equal to its size means the whole board
    // can be played, and 0 means that something covers it or keeps touches away.
    const auto reachableCells = [&game, &scene] {
        const auto& cells = scene.board->Hints();
        return std::count_if(cells.begin(), cells.end(), [&game](CellBehaviour* cell) {
            return game.Reaches(*cell, GameSession::Middle(*cell));
        });
    };

    ASSERT_TRUE(game.TapUntilShown(*scene.settingsButton, ViewConstants::Settings));
    EXPECT_FALSE(game.BoardShown());
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Splash; }, 10));

    ASSERT_TRUE(game.TapUntilShown(*scene.playButton, ViewConstants::Gameboard));
    // The view can be shown before the board takes input, so this second wait must come before
    // cells are counted as reachable.
    ASSERT_TRUE(game.StepUntil([&scene] { return scene.board->IsInputEnabled(); }));
    EXPECT_TRUE(game.BoardShown());
    EXPECT_EQ(reachableCells(), static_cast<long>(scene.board->Hints().size()));

    ASSERT_TRUE(game.TapUntilShown(*scene.homeButton, ViewConstants::Splash));
    EXPECT_TRUE(game.BoardShown()) << "the start screen shows the board dimmed behind it";
    EXPECT_EQ(reachableCells(), 0) << "but no touch reaches it";

    ASSERT_TRUE(game.TapUntilShown(*scene.settingsButton, ViewConstants::Settings));
    EXPECT_FALSE(game.BoardShown());
    EXPECT_EQ(reachableCells(), 0);
}

// A rectangle's extent on the screen, in pixels.
struct ScreenBox {
    // The order matters, because boxes are built by position in braces: left, bottom, right, top.
    // Y grows upwards, so top is the larger number.
    float left, bottom, right, top;

    // Starts from one corner and widens to take in the others, so the result does not depend on
    // the order of the corners. Corners (10, 40), (10, 20), (60, 20) and (60, 40) give left 10,
    // bottom 20, right 60, top 40.
    static ScreenBox Of(GameObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->ScreenCorners();
        ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Vector2 corner : corners) {
            box.left = std::min(box.left, corner.x);
            box.bottom = std::min(box.bottom, corner.y);
            box.right = std::max(box.right, corner.x);
            box.top = std::max(box.top, corner.y);
        }
        return box;
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 100 and one starting there give 100 < 100, which is false. Layouts may therefore place
    // things flush against each other.
    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    // Edges may touch here, so a box is inside itself. There is no tolerance: a fraction of a
    // pixel outside is enough to fail.
    bool Inside(const ScreenBox& other) const {
        return left >= other.left && right <= other.right && bottom >= other.bottom && top <= other.top;
    }
};

std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << "[" << box.left << ", " << box.bottom << " - " << box.right << ", " << box.top << "]";
}

// The view must have a canvas, as it is dereferenced unchecked; code that goes through all views
// by number has to skip those without one first.
GameObject& ViewRoot(const GameScene& scene, int view) {
    return scene.viewManager->GetView(view).canvas->Owner();
}

// Columns and rows the board's cells span.
IntPair BoardSize(const BoardBehaviour& board) {
    // Indices start at 0, so the largest index plus one is the size: a last cell at (8, 10) gives
    // 9 x 11. A board with no cells yet gives 0 x 0, which equals none of the expected sizes, so
    // waits on this value keep stepping until the level is there.
    IntPair size{0, 0};
    for (const CellBehaviour* cell : board.Hints()) {
        size.x = std::max(size.x, cell->Index().x + 1);
        size.y = std::max(size.y, cell->Index().y + 1);
    }
    return size;
}

// Leaves exactly one ending active and puts its scale and opacity back to full, so that the check
// does not depend on how far an animation had brought them. `shown` has to be "Won" or "Cancel";
// with another word both would be hidden and there would be nothing to check.
void ShowRewardedEndingAlone(GameObject& viewRoot, const std::string& shown) {
    for (const char* ending : {"Won", "Cancel"}) {
        GameObject& object = *viewRoot.Find(std::string("RewardedPanel/") + ending);
        object.SetActive(shown == ending);
        object.GetComponent<RectTransform>()->localScale = Vector3::One();
        object.GetComponent<CanvasGroup>()->alpha = 1;
    }
}

// Checks each button twice: its whole box lies within `screen`, and a ray cast at its middle meets
// the button before anything else. The second catches a button that is in place but covered. A
// missing hit ends this helper at that button, leaving the rest unchecked, while the calling test
// goes on.
void ExpectEveryButtonOnScreenAndHitFirst(GameObject& viewRoot, const ScreenBox& screen) {
    for (Button* button : viewRoot.GetComponentsInChildren<Button>()) {
        SCOPED_TRACE(button->Owner().Path());
        EXPECT_TRUE(ScreenBox::Of(button->Owner()).Inside(screen)) << ScreenBox::Of(button->Owner());
        const auto hit = InputDispatcher::Raycast(GameSession::Middle(*button));
        ASSERT_TRUE(hit.has_value());
        GameObject* hitObject = &hit->graphic->Owner();
        // The ray may meet a part of the button, such as its text, so this climbs to the nearest
        // ancestor that can be pressed. If there is none the pointer ends as null and the
        // comparison below fails, as it does when another button lies on top.
        while (hitObject != nullptr && hitObject->GetComponent<Selectable>() == nullptr)
            hitObject = hitObject->Parent();
        EXPECT_EQ(hitObject, &button->Owner());
    }
}

// Between the top bar and the buttons below the board, across the screen.
ScreenBox FreeSpaceOfTheBoardView(GameObject& boardView, const ScreenBox& screen) {
    // Y grows upwards, so the floor is the top edge of the hint area and the ceiling the bottom
    // edge of the top bar. Both are measured at the time of the call: after a change of window,
    // let the layout run some frames before asking.
    return {screen.left, ScreenBox::Of(*boardView.Find("HintArea")).top, screen.right,
            ScreenBox::Of(*boardView.Find("TopBar")).bottom};
}

// A window and, for a phone's notch and gesture bar, the unsafe bands along its top and bottom.
struct WindowShape {
    // The bands default to 0, so {540, 960} is a window without a notch. They are in pixels, like
    // the size.
    int width;
    int height;
    int notchTop = 0;
    int notchBottom = 0;

    // The origin is the bottom left corner, so the lower band shifts y and both bands shorten the
    // height. For {1080, 2340, 90, 60} this gives y = 60 and height 2340 - 90 - 60 = 2190.
    Rect SafeArea() const {
        return {0, static_cast<float>(notchBottom), static_cast<float>(width),
                static_cast<float>(height - notchTop - notchBottom)};
    }
    // The same area as edges instead of a corner and a size, ready to compare with boxes on the
    // screen. For {1080, 2340, 90, 60} the top is 60 + 2190 = 2250, which is 90 below the window's
    // top.
    ScreenBox SafeBox() const {
        const Rect safe = SafeArea();
        return {safe.x, safe.y, safe.x + safe.width, safe.y + safe.height};
    }
};

std::ostream& operator<<(std::ostream& out, const WindowShape& shape) {
    return out << shape.width << "x" << shape.height << " notch " << shape.notchTop << "/"
               << shape.notchBottom;
}

// Tall, wide and small windows, the same shapes with a notch, and a phone's tall notched screen.
constexpr WindowShape WindowShapes[] = {
    {540, 960},          {1280, 720},         {800, 600},         {1000, 300},
    {400, 700},          {2560, 1440},        {450, 1000},        {540, 960, 64, 32},
    {450, 1000, 88, 40}, {1280, 720, 48, 24}, {400, 700, 40, 20}, {1080, 2340, 90, 60},
};

// Each cell's box on the screen.
std::vector<ScreenBox> CellBoxes(const BoardBehaviour& board) {
    std::vector<ScreenBox> boxes;
    for (CellBehaviour* cell : board.Hints()) boxes.push_back(ScreenBox::Of(cell->Owner()));
    return boxes;
}

// Cells stay square whatever the window's shape, and the board is centred across its space.
void ExpectSquareCellsCentredIn(const BoardBehaviour& board, const ScreenBox& space) {
    // Compares the margin left of the cells with the margin right of them: cells from 400 to 880
    // in a space from 0 to 1280 leave 400 on both sides. Only the horizontal direction is checked
    // for centring. The small tolerances leave room for rounding to pixels.
    const auto boxes = CellBoxes(board);
    // Has to stop here on an empty board, because front() below is undefined for an empty vector.
    ASSERT_FALSE(boxes.empty());
    ScreenBox all = boxes.front();
    for (const ScreenBox& box : boxes) {
        EXPECT_NEAR(box.right - box.left, box.top - box.bottom, 1.0F) << box;
        all = {std::min(all.left, box.left), std::min(all.bottom, box.bottom), std::max(all.right, box.right),
               std::max(all.top, box.top)};
    }
    EXPECT_NEAR(all.left - space.left, space.right - all.right, 2.0F) << all << space;
}

// Progressions: the first board (3 x 3), and the first of the largest boards (9 x 11).
struct BoardCase {
    // `level` is the saved progression, counted from 0, that the session starts with. `size` is
    // what BoardSize must report before anything is measured, which shows that the level has been
    // loaded.
    int level;
    IntPair size;
};

// Other tests take the largest board as BoardCases[1], so keep the order when adding a case.
constexpr BoardCase BoardCases[] = {{0, {3, 3}}, {690, {9, 11}}};

// Like every button of the game, the daily puzzle's counts its click once its press has played.
class TextWidths {
public:
    // SDL_ttf has to be initialised before a font can be opened, so the font library is made last.
    // A constructor cannot return early through an ASSERT, so failures are only noted; without a
    // font file, the library is given an empty path.
    TextWidths() {
        EXPECT_EQ(TTF_Init(), 0) << TTF_GetError();
        std::string error;
        const auto file = Velmo::Sdl::FontLibrary::Find(error);
        EXPECT_TRUE(file.has_value()) << error;
        _fonts.emplace(file.value_or(""));
    }
    ~TextWidths() {
        // Without this the member would be destroyed after the destructor's body, closing its
        // fonts when SDL_ttf has already shut down. That is also why it is held in an optional.
        _fonts.reset();
        TTF_Quit();
    }
    // Measures the text as one line, at the label's font size rounded to a whole number: 30.6 is
    // measured at 31. The result is in the label's own units, so compare it with LocalRect().width
    // and not with a box on the screen.
    float Of(const Label& label) {
        return _fonts->Width(static_cast<int>(std::lround(label.fontSize)), label.PlainText());
    }

private:
    std::optional<Velmo::Sdl::FontLibrary> _fonts;
};

// The first half times the press: the same stream is asked for the level's lattice type one frame
// after the touch and again 400 ms later. The second half draws the board view in each language
// and looks at the pixels, since the title's box alone does not tell how far its text is drawn.
TEST(GameScene, TheDailyPuzzleButtonStartsTheDailyLevelOnceItsPressHasPlayed) {
    GameSession game({.level = 10});
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    auto* daily = scene->dailyPuzzleButton;
    ASSERT_TRUE(game.StepUntil([&] {
        return daily->Owner().ActiveInHierarchy() && game.Reaches(*daily, GameSession::Middle(*daily));
    })) << "a player at level 10 is offered the daily puzzle";
    // Relies on the stream handing its latest level to a new subscriber during Subscribe. `type`
    // is therefore set before the function returns, and the subscription is disposed at once
    // because it refers to that local variable. If nothing were handed over, the answer would be
    // `normal`.
    const auto latticeType = [scene] {
        auto type = Velmo::Common::LevelDesign::Level::LatticeType::normal;
        scene->container->Resolve<ILevelInitializedStream>()
            .Subscribe([&type](const Velmo::Common::LevelDesign::LevelStartData& level) {
                type = level.LatticeType();
            })
            .Dispose();
        return type;
    };
    game.Touch(GameSession::Middle(*daily));
    game.runtime.Loop().Step();
    EXPECT_EQ(latticeType(), Velmo::Common::LevelDesign::Level::LatticeType::normal)
        << "not before the press has played";
    game.runtime.Loop().Advance(std::chrono::milliseconds(400));
    EXPECT_EQ(latticeType(), Velmo::Common::LevelDesign::Level::LatticeType::daily_puzzle);
    EXPECT_EQ(game.Shown(), ViewConstants::Gameboard);

    // Its title, drawn, keeps to its own part of the top bar, clear of the credits, in every
    // language: nothing of its colour between its part and the credits.
    GameObject& bar = *ViewRoot(*scene, ViewConstants::Gameboard).Find("TopBar");
    const Label& title = *bar.Find("LevelLabel")->GetComponent<Label>();
    OffscreenFrame frame;
    for (const Language& language : Localization::Languages()) {
        SCOPED_TRACE(language.code);
        // The game is already in English, so that pass goes straight to drawing. For other
        // languages the settings are opened from the board's own top bar, which makes the back key
        // return to the board and not to the start screen.
        if (language.code != "en") {
            ASSERT_TRUE(game.TapUntilShown("GameboardView/TopBar/SettingsButton", ViewConstants::Settings));
            ASSERT_TRUE(game.Tap("SettingsView/Content/LanguageButton"));
            ASSERT_TRUE(game.Tap("SettingsView/LanguagePanel/Card/Button" + std::string(language.name)));
            game.PressBack();
            ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Gameboard; }));
            game.runtime.Loop().Advance(std::chrono::seconds(1));
        }
        frame.Draw(game.runtime);
        const ScreenBox own = ScreenBox::Of(title.Owner());
        const ScreenBox credits = ScreenBox::Of(*bar.Find("Credits"));
        // The scan below covers the strip between these two edges. If they met or crossed, it
        // would look at no pixel and find nothing spilled, so that has to fail here.
        ASSERT_LT(own.right, credits.left);
        const Color ink = title.DrawnColor();
        int spilled = 0;
        for (float y = own.bottom; y < own.top; y += 1)
            for (float x = own.right + 1; x < credits.left; x += 1) {
                const Color c = frame.At({x, y});
                // Adds up the differences of red, green and blue. With white ink, a pixel of (0.9,
                // 0.9, 0.9) differs by 0.3 and counts as spilled, while (0.8, 0.8, 0.8) differs by
                // 0.6 and does not. The margin lets the softened edges of letters count too.
                spilled +=
                    std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 0.45F ? 1 : 0;
            }
        EXPECT_EQ(spilled, 0) << title.PlainText();
    }
}

// The reward card's amount and its coin, drawn: a clear gap between the last digit and the coin.
TEST(GameScene, TheRewardCardsCoinKeepsClearOfItsAmount) {
    GameSession game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    scene->viewManager->GoToView(ViewConstants::DiamondReward, VM::ViewManager::Action::Auto, false, false);
    game.runtime.Loop().Advance(std::chrono::seconds(2));
    GameObject& amountObject = *ViewRoot(*scene, ViewConstants::DiamondReward).Find("Card/Amount");
    amountObject.GetComponent<TextCreditBonusAmountBehaviour>()->SetValue(25);
    // The new amount needs frames to reach the label and its layout before the picture is drawn
    // and measured.
    game.runtime.Loop().StepFrames(2);
    OffscreenFrame frame;
    frame.Draw(game.runtime);

    const Label& amount = *amountObject.GetComponent<Label>();
    const ScreenBox box = ScreenBox::Of(amountObject);
    const Color ink = amount.DrawnColor();
    // Tighter than it looks: the limit is on the sum over three channels, so a pixel 0.1 off in
    // each reaches about 0.3, the very edge of what still passes as ink.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.3F;
    };
    // Columns of the digits' ink and of the coin's warm colours, across the text's middle band.
    float lastDigit = box.left;
    // The two marks start at opposite ends and move towards each other: lastDigit goes right with
    // max, firstCoin goes left with min. One pass over the columns finds both.
    float firstCoin = box.right;
    const float middle = (box.bottom + box.top) / 2;
    for (float x = box.left; x < box.right; x += 1)
        for (float y = middle - 20; y < middle + 20; y += 1) {
            const Color c = frame.At({x, y});
            if (near(c, ink)) lastDigit = std::max(lastDigit, x);
            // Much red with little blue marks the coin: (0.9, 0.7, 0.2) counts, while white has
            // too much blue.
            if (c.r > 0.6F && c.b < 0.4F) firstCoin = std::min(firstCoin, x);
        }
    ASSERT_LT(lastDigit, firstCoin) << amount.Text();
    // The box is in pixels and the font size in the label's units, so the gap needs this factor. A
    // label 200 units wide drawn over 400 pixels gives 2; at font size 60 the gap must then be at
    // least 60 * 2 * 0.15 = 18 pixels.
    const float pixelsPerUnit =
        (box.right - box.left) / amount.Owner().GetComponent<RectTransform>()->LocalRect().width;
    EXPECT_GE(firstCoin - lastDigit, amount.fontSize * pixelsPerUnit * 0.15F) << amount.Text();
}

// Each board gets one session, and all window shapes follow one another in it. Every layout is
// therefore reached by resizing a running game, not by starting in that shape.
TEST(GameScene, InEveryWindowShapeEveryButtonIsReachableAndTheBoardKeepsToItsSpace) {
    for (const BoardCase& board : BoardCases) {
        SCOPED_TRACE(::testing::Message() << "level " << board.level);
        GameSession game({.level = board.level});
        // Far into the game the rating prompt would come over the views this test walks: the
        // player has answered it.
        PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::RatingPromptLevel, -1);
        GameScene* scene = game.EnterGame();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(game.StepUntil([&] { return BoardSize(*scene->board) == board.size; }));
        // Switched on by hand so that the panel's buttons are among those checked on the popups
        // view.
        ViewRoot(*scene, ViewConstants::Popups).Find("DailyBonusPanel")->SetActive(true);
        const std::vector<int> viewsWithButtons{
            ViewConstants::Splash,     ViewConstants::Gameboard,     ViewConstants::Settings,
            ViewConstants::Popups,     ViewConstants::DiamondReward, ViewConstants::LevelList,
            ViewConstants::Statistics, ViewConstants::Progress,      ViewConstants::About};
        // Guards the list above: a view that is in neither the list nor handled as the rewarded
        // view must have no button, hidden ones included. A button added to such a view fails here
        // until the view is listed. Views without a canvas have nothing to look at.
        for (int view = 0; view < scene->viewManager->ViewCount(); ++view) {
            const auto canvas = scene->viewManager->GetView(view).canvas;
            const bool listed =
                std::find(viewsWithButtons.begin(), viewsWithButtons.end(), view) != viewsWithButtons.end() ||
                view == ViewConstants::Rewarded;
            if (!canvas || listed) continue;
            EXPECT_TRUE(canvas->Owner().GetComponentsInChildren<Button>(true).empty())
                << "view " << view << " has buttons to check";
        }
        for (const WindowShape shape : WindowShapes) {
            SCOPED_TRACE(::testing::Message() << shape);
            // The size and the safe area describe one window, so change them together, before
            // stepping. Positions read before the next frames would still belong to the previous
            // shape.
            Screen::SetSize(shape.width, shape.height);
            Screen::SetSafeArea(shape.SafeArea());
            const ScreenBox screen = shape.SafeBox();
            for (const int view : viewsWithButtons) {
                SCOPED_TRACE(::testing::Message() << "view " << view);
                scene->viewManager->GoToView(view, VM::ViewManager::Action::Auto, false, false);
                // Going to a view does not lay it out for the new window at once; the frames do,
                // so they have to run before any box is measured.
                game.runtime.Loop().StepFrames(3);
                ExpectEveryButtonOnScreenAndHitFirst(ViewRoot(*scene, view), screen);
            }
            // The rewarded view's endings take turns on one spot: each is checked shown alone.
            for (const char* ending : {"Won", "Cancel"}) {
                SCOPED_TRACE(::testing::Message() << "rewarded view, " << ending);
                scene->viewManager->GoToView(ViewConstants::Rewarded, VM::ViewManager::Action::Auto, false,
                                             false);
                // Entering it plays a video when one is loaded: the view is checked after it.
                ASSERT_TRUE(game.StepUntil([] { return ApplicationFocus::HasFocus(); }));
                game.runtime.Loop().StepFrames(3);
                // Comes after the last frame on purpose. Nothing is stepped between forcing the
                // ending and checking it, so the view cannot change it back in between.
                ShowRewardedEndingAlone(ViewRoot(*scene, ViewConstants::Rewarded), ending);
                ExpectEveryButtonOnScreenAndHitFirst(ViewRoot(*scene, ViewConstants::Rewarded), screen);
            }

            scene->viewManager->GoToView(ViewConstants::Gameboard, VM::ViewManager::Action::Auto, false,
                                         false);
            game.runtime.Loop().StepFrames(3);
            // Measured while the board view is the one shown and laid out, and used for every cell
            // below.
            const ScreenBox free =
                FreeSpaceOfTheBoardView(ViewRoot(*scene, ViewConstants::Gameboard), screen);
            for (CellBehaviour* cell : scene->board->Hints()) {
                SCOPED_TRACE(cell->ToString());
                EXPECT_TRUE(ScreenBox::Of(cell->Owner()).Inside(free))
                    << ScreenBox::Of(cell->Owner()) << free;
                EXPECT_TRUE(game.Reaches(*cell, GameSession::Middle(*cell)));
            }
            ExpectSquareCellsCentredIn(*scene->board, free);

            scene->viewManager->GoToView(ViewConstants::Splash, VM::ViewManager::Action::Auto, false, false);
            game.runtime.Loop().StepFrames(3);
            GameObject& splash = ViewRoot(*scene, ViewConstants::Splash);
            // On the start screen the board is only a background, so it must stay clear of the
            // header and of every button found there. The list is built again for each shape, from
            // what the view holds at that time.
            std::vector<GameObject*> fronts{splash.Find("Header")};
            for (Button* button : splash.GetComponentsInChildren<Button>())
                fronts.push_back(&button->Owner());
            for (CellBehaviour* cell : scene->board->Hints()) {
                SCOPED_TRACE(cell->ToString());
                const ScreenBox box = ScreenBox::Of(cell->Owner());
                // Cells may lie anywhere on the screen here, not just between the bars of the
                // board view; what counts is that nothing in front crosses them.
                EXPECT_TRUE(box.Inside(screen)) << box;
                for (GameObject* front : fronts)
                    EXPECT_FALSE(box.Overlaps(ScreenBox::Of(*front))) << front->Path() << " " << box;
            }
        }
    }
}

// The width of a label's text as the window draws it, in the label's own units.

// The settings rows that name a setting and show its value: in every language, with every theme
// choice and in every window shape, caption and value sit side by side, each whole in its part.
TEST(GameScene, InEveryLanguageAndWindowShapeASettingsCaptionAndItsValueSitSideBySide) {
    // Three loops are nested: language, theme choice, window shape. Taps happen only at the fixed
    // size set before them, and the shapes are then applied one after another to the same open
    // settings view without another tap.
    GameSession game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    TextWidths widths;
    ASSERT_TRUE(game.TapUntilShown(*scene->settingsButton, ViewConstants::Settings));
    for (const Language& language : Localization::Languages()) {
        SCOPED_TRACE(language.code);
        // The previous language ended in the last window shape. Going back to a known size before
        // tapping keeps the presses independent of the shapes being tested.
        Screen::SetSize(1080, 1920);
        Screen::SetSafeArea({});
        // The game starts in English, whose button takes no press while it is the language.
        if (language.code != "en") {
            ASSERT_TRUE(game.Tap("SettingsView/Content/LanguageButton"));
            ASSERT_TRUE(game.Tap("SettingsView/LanguagePanel/Card/Button" + std::string(language.name)));
        }
        // The reward gauge's caption keeps to one line beside the reward, over its track.
        const auto& gaugeCaption =
            *ViewRoot(*scene, ViewConstants::EndOfGame).Find("RewardGauge/Caption")->GetComponent<Label>();
        // With wrapping off, a long caption would run past its part instead of breaking, so its
        // width is compared with that part. Both are in the label's own units, so this is done
        // once per language and not for each window.
        EXPECT_FALSE(gaugeCaption.wordWrap);
        EXPECT_LE(widths.Of(gaugeCaption),
                  gaugeCaption.Owner().GetComponent<RectTransform>()->LocalRect().width)
            << gaugeCaption.PlainText();
        for (int choice = 0; choice < 3; ++choice) {
            Screen::SetSize(1080, 1920);
            Screen::SetSafeArea({});
            // One tap per pass moves the setting on, so three passes show three values in the row.
            ASSERT_TRUE(game.Tap("SettingsView/Content/ThemeButton"));
            for (const WindowShape shape : WindowShapes) {
                SCOPED_TRACE(::testing::Message() << shape);
                Screen::SetSize(shape.width, shape.height);
                Screen::SetSafeArea(shape.SafeArea());
                game.runtime.Loop().StepFrames(2);
                for (const char* row :
                     {"SettingsView/Content/LanguageButton", "SettingsView/Content/ThemeButton"}) {
                    SCOPED_TRACE(row);
                    GameObject& button = *game.Object(row);
                    const auto& caption = *button.Find("Label")->GetComponent<Label>();
                    const auto& value = *button.Find("Value")->GetComponent<Label>();
                    // An empty value would fit any width and make the checks below meaningless.
                    ASSERT_FALSE(value.PlainText().empty());
                    SCOPED_TRACE(caption.PlainText() + " | " + value.PlainText());
                    EXPECT_FALSE(ScreenBox::Of(caption.Owner()).Overlaps(ScreenBox::Of(value.Owner())));
                    for (const Label* label : {&caption, &value}) {
                        // Two separate questions: whether the label's box lies in the button, and
                        // whether its text fits that box. A box in the right place says nothing
                        // about how long the translated text is.
                        EXPECT_TRUE(ScreenBox::Of(label->Owner()).Inside(ScreenBox::Of(button)));
                        EXPECT_LE(widths.Of(*label),
                                  label->Owner().GetComponent<RectTransform>()->LocalRect().width)
                            << label->PlainText();
                    }
                }
            }
        }
    }
}

// With a banner at the bottom, in every window shape: the end-of-level cards and the reward gauge
// cover no cell of the finished board, and the gauge and the daily puzzle's countdown stand above
// the banner.
TEST(GameScene, InEveryWindowShapeTheEndOfALevelCoversNoCellAndNothingSitsUnderTheBanner) {
    // Filling every request and failing none makes sure the banner comes. These objects are
    // declared before the session so that the settings are in place when it starts and are put
    // back only after it has gone.
    const Velmo::Testing::ScopedEnvironment fill("VELMO_ADS_FILL_RATE", "1");
    const Velmo::Testing::ScopedEnvironment errors("VELMO_ADS_ERROR_RATE", "0");
    const BoardCase& largest = BoardCases[1];
    GameSession game({.level = largest.level});
    PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::RatingPromptLevel, -1);
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return BoardSize(*scene->board) == largest.size; }));
    GameObject& banner = *game.runtime.Scenes().Persistent().Find("AdScreen/Banner");
    // The checks below measure against the banner's top edge, so it must be on screen before the
    // first shape is tried.
    ASSERT_TRUE(game.StepUntil([&] { return banner.ActiveInHierarchy(); }));
    GameObject& endOfGame = ViewRoot(*scene, ViewConstants::EndOfGame);
    GameObject& splash = ViewRoot(*scene, ViewConstants::Splash);
    for (const WindowShape shape : WindowShapes) {
        SCOPED_TRACE(::testing::Message() << shape);
        Screen::SetSize(shape.width, shape.height);
        Screen::SetSafeArea(shape.SafeArea());
        // From the board, as a level ends.
        for (const int view : {ViewConstants::Gameboard, ViewConstants::EndOfGame}) {
            scene->viewManager->GoToView(view, VM::ViewManager::Action::Auto, false, false);
            game.runtime.Loop().StepFrames(3);
        }
        // Read again for each shape, after the frames that lay it out. The comparisons with it
        // allow equality, so standing directly on the banner is fine.
        const float bannerTop = ScreenBox::Of(banner).top;
        const std::vector<GameObject*> cards{endOfGame.Find("Banner"), endOfGame.Find("Congratulation"),
                                             endOfGame.Find("RewardGauge")};
        // Each card must exist and be active first, because the box of a hidden card would prove
        // nothing about what the player sees. Every card is then compared with every cell of the
        // largest board, the case with the least room to spare.
        for (GameObject* card : cards) {
            ASSERT_NE(card, nullptr);
            ASSERT_TRUE(card->ActiveInHierarchy()) << card->Path();
            for (CellBehaviour* cell : scene->board->Hints())
                EXPECT_FALSE(ScreenBox::Of(cell->Owner()).Overlaps(ScreenBox::Of(*card)))
                    << card->Path() << " over " << cell->ToString();
        }
        EXPECT_GE(ScreenBox::Of(*endOfGame.Find("RewardGauge")).bottom, bannerTop);

        scene->viewManager->GoToView(ViewConstants::Splash, VM::ViewManager::Action::Auto, false, false);
        game.runtime.Loop().StepFrames(3);
        GameObject& countdown = *splash.Find("DailyPuzzleEntry/DailyPuzzleLock");
        EXPECT_GE(ScreenBox::Of(countdown).bottom, bannerTop);
    }
}

// With a notch and a gesture bar: the notification banner slides in below the notch, and the ad
// banner stands on the gesture bar, as the views it pushes up do.
TEST(GameScene, TheNotificationAndTheAdBannerKeepClearOfTheUnsafeBands) {
    const Velmo::Testing::ScopedEnvironment fill("VELMO_ADS_FILL_RATE", "1");
    const Velmo::Testing::ScopedEnvironment errors("VELMO_ADS_ERROR_RATE", "0");
    GameSession game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    GameObject& adBanner = *game.runtime.Scenes().Persistent().Find("AdScreen/Banner");
    ASSERT_TRUE(game.StepUntil([&] { return adBanner.ActiveInHierarchy(); }));
    for (const WindowShape shape : WindowShapes) {
        // Without a notch there is no top band to keep clear of, which leaves five of the shapes.
        if (shape.notchTop == 0) continue;
        SCOPED_TRACE(::testing::Message() << shape);
        Screen::SetSize(shape.width, shape.height);
        Screen::SetSafeArea(shape.SafeArea());
        scene->container->Resolve<InGameNotification::IInGameNotificationStream>().ShowNotification(
            "Saved", std::nullopt, false);
        ASSERT_TRUE(game.StepUntil([&] { return !game.Banner().empty(); }, 60));
        const ScreenBox safe = shape.SafeBox();
        // The strip is fetched again for each notification, along the banner's object name, and
        // its parent is what slides.
        GameObject& strip = *game.Object(
            std::string(InGameNotification::InGameNotificationBannerBuilder::ObjectName) + "/Banner/Strip");
        const RectTransform& holder = *strip.Parent()->GetComponent<RectTransform>();
        // The position counts only once the slide is over. The holder moves by its pivot, and at 1
        // or more it hangs by its top edge, which is when the strip is as low as it gets.
        ASSERT_TRUE(game.StepUntil([&] { return holder.pivot.y >= 1; }, 120)) << "slid all the way in";
        EXPECT_LE(ScreenBox::Of(strip).top, safe.top) << ScreenBox::Of(strip);
        EXPECT_NEAR(ScreenBox::Of(adBanner).bottom, safe.bottom, 1.0F) << ScreenBox::Of(adBanner);
        // Lets this notification leave before the next shape. Otherwise the wait for a banner text
        // could be met by the old one, which was laid out for another window.
        game.runtime.Loop().Advance(std::chrono::seconds(5));
    }
}

// No view is entered again between the shapes, unlike in the test of all views. The board
// therefore has to follow the resize while it is showing, and cannot rely on being placed when its
// view opens.
TEST(GameScene, ANotchedWindowResizedWhileTheBoardShowsKeepsTheBoardInItsSpace) {
    // The tallest board, so that a board left where it was would cross the bars.
    const BoardCase& largest = BoardCases[1];
    GameSession game({.level = largest.level});
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return BoardSize(*scene->board) == largest.size; }));
    ASSERT_TRUE(game.TapUntilShown(*scene->playButton, ViewConstants::Gameboard));
    GameObject& boardView = ViewRoot(*scene, ViewConstants::Gameboard);
    for (const WindowShape shape : WindowShapes) {
        if (shape.notchTop == 0) continue;
        SCOPED_TRACE(::testing::Message() << shape);
        Screen::SetSize(shape.width, shape.height);
        Screen::SetSafeArea(shape.SafeArea());
        // These frames are all the board gets to move to its new place.
        game.runtime.Loop().StepFrames(3);
        const ScreenBox free = FreeSpaceOfTheBoardView(boardView, shape.SafeBox());
        for (CellBehaviour* cell : scene->board->Hints())
            EXPECT_TRUE(ScreenBox::Of(cell->Owner()).Inside(free)) << ScreenBox::Of(cell->Owner()) << free;
    }
}

TEST(GameScene, InEveryWindowShapeTheConsentPanelShowsAllItsButtonsAndTextUncovered) {
    GameSession game;
    ASSERT_NE(game.WaitForConsent(), nullptr);
    GameObject& canvas = *game.runtime.Scenes().Active().Find(LoadingSceneBuilder::CanvasPath);
    GameObject& panel = *game.runtime.Scenes().Active().Find(LoadingSceneBuilder::ConsentPanelPath);
    const auto buttons = panel.GetComponentsInChildren<Button>();
    ASSERT_EQ(buttons.size(), 3U);
    // The canvas has as many buttons as the panel, so none lies outside it. The sweep over the
    // canvas below then covers the panel's three and nothing else.
    ASSERT_EQ(canvas.GetComponentsInChildren<Button>().size(), buttons.size());
    for (const WindowShape shape : WindowShapes) {
        SCOPED_TRACE(::testing::Message() << shape);
        Screen::SetSize(shape.width, shape.height);
        Screen::SetSafeArea(shape.SafeArea());
        game.runtime.Loop().StepFrames(3);
        const ScreenBox screen = shape.SafeBox();
        ExpectEveryButtonOnScreenAndHitFirst(canvas, screen);

        // The panel's box limits everything inside it: texts and buttons have to lie within it,
        // and the panel itself within the safe part of the window.
        const ScreenBox sheet = ScreenBox::Of(panel);
        EXPECT_TRUE(sheet.Inside(screen)) << sheet;
        for (const char* text : {"Heading", "Message"}) {
            SCOPED_TRACE(text);
            const ScreenBox box = ScreenBox::Of(*panel.Find(text));
            EXPECT_TRUE(box.Inside(sheet)) << box;
            for (Button* button : buttons)
                EXPECT_FALSE(box.Overlaps(ScreenBox::Of(button->Owner()))) << button->Owner().Path();
        }
        for (Button* button : buttons) {
            SCOPED_TRACE(button->Owner().Path());
            const ScreenBox box = ScreenBox::Of(button->Owner());
            // Only the text's box is compared here; how wide the drawn words are is not measured.
            EXPECT_TRUE(ScreenBox::Of(*button->Owner().Find("Text")).Inside(box));
            EXPECT_TRUE(box.Inside(sheet)) << box;
        }
        // Drawn under the panel: overlapped, they would show through it as it fades in.
        for (const char* beside : {"Title", "LoadingText", "LoadingBar"}) {
            SCOPED_TRACE(beside);
            const ScreenBox box = ScreenBox::Of(*canvas.Find(beside));
            EXPECT_TRUE(box.Inside(screen)) << box;
            EXPECT_FALSE(box.Overlaps(sheet)) << box << sheet;
        }
    }
}

// The window is made wide after the game has been entered, so the board is laid out again before
// it is played. Each position for the drag has to come from where the cells are then.
TEST(GameScene, InAWideWindowTheSolutionOfASixBySixBoardDragsToTheEnd) {
    GameSession game({.level = 95});
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    Screen::SetSize(1280, 720);
    ASSERT_TRUE(game.StepUntil([&] { return BoardSize(*scene->board) == IntPair{6, 6}; }));
    ASSERT_TRUE(game.TapUntilShown(*scene->playButton, ViewConstants::Gameboard));
    ASSERT_TRUE(game.StepUntil([scene] { return scene->board->IsInputEnabled(); }));

    const auto& solution = scene->board->Hints();
    // Hints() lists the cells in the order of a path that solves the board, so dragging through it
    // finishes the level. Arriving at the end-of-game view proves that no cell was missed; if one
    // was, the message tells how far the path got.
    game.Drag(solution);
    EXPECT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::EndOfGame; }))
        << "the path stopped at cell " << scene->board->PlayingCells().size() << " of " << solution.size();
}

TEST(GameScene, TheHintButtonCentresItsCaptionCoinAndPriceAsOneLine) {
    GameSession game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    const auto labels = scene->hintButton->Owner().GetComponentsInChildren<Label>(true);
    ASSERT_EQ(labels.size(), 1U) << "caption and price are one text, so they centre together";
    const Label& caption = *labels.front();
    EXPECT_EQ(caption.horizontalAlignment, HorizontalAlignment::Center);
    const ScreenBox button = ScreenBox::Of(scene->hintButton->Owner());
    const ScreenBox text = ScreenBox::Of(caption.Owner());
    // Left plus right is twice the centre, so no halving is needed: a text from 110 to 190 and a
    // button from 100 to 200 both give 300. A tolerance of 1 here is half a pixel between the
    // centres.
    EXPECT_NEAR(text.left + text.right, button.left + button.right, 1);
    EXPECT_NEAR(text.bottom + text.top, button.bottom + button.top, 1);

    const auto& runs = caption.Runs();
    // The single text splits into three runs: the word with its space, the coin as a sprite, and a
    // space followed by the price.
    ASSERT_EQ(runs.size(), 3U) << caption.Text();
    EXPECT_EQ(runs[0].text, "Hint ");
    EXPECT_EQ(runs[1].kind, TextRun::Kind::Sprite);
    EXPECT_EQ(runs[1].spriteName, "credit");
    // Asks for at least one character after the space. Without this a missing price would pass,
    // because all_of over an empty range is true.
    ASSERT_GT(runs[2].text.size(), 1U);
    EXPECT_EQ(runs[2].text[0], ' ');
    EXPECT_TRUE(std::all_of(runs[2].text.begin() + 1, runs[2].text.end(), [](char c) {
        return c >= '0' && c <= '9';
    })) << runs[2].text;
}

TEST(GameScene, FileStorageFollowsTheDataFolderOfTheRun) {
    // Storage is asked for a name that was never saved, so only the path is tested: "probe" has to
    // become probe.json inside the session's own folder.
    GameSession game;
    EXPECT_EQ(Velmo::Common::DataStorage::FilePath("probe", Velmo::Common::StorageMethod::Json),
              game.dir.Path() / "probe.json");
}

// `text` is written only when the notice is on screen; otherwise it keeps what it held. A notice
// that was never built and one that is hidden both give false.
bool NoticeShown(GameRuntime& runtime, std::string& text) {
    GameObject* banner = runtime.Scenes().Active().Find(std::string(SaveStatusNotice::ObjectName) + "/" +
                                                        SaveStatusNotice::BannerName);
    if (banner == nullptr || !banner->ActiveInHierarchy()) return false;
    text = banner->GetComponentInChildren<Label>()->Text();
    return true;
}

TEST(GameScene, ASavedGameThatCannotBeWrittenShowsItsProgressAndSaysNothingIsSaved) {
    Velmo::Testing::TempDir dir;
    {
        // The inner block closes the store before the game opens the same folder. It leaves a
        // player at progression 17 whose consent is already recorded, so the run can reach the
        // game without anyone tapping the consent panel.
        SqliteSettingsStore store(dir.Path());
        Velmo::Common::PlayerPrefsStream prefs{store};
        Velmo::Common::ApplicationConfig config;
        Localization localization(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n");
        Velmo::Common::User::User user(config, localization);
        user.Progression(17);
        store.SetInt(PersistedKeys::GdprState, 1);
    }
    // SQLite keeps its write-ahead log under this name. A directory standing there cannot be
    // opened as that file, so writing fails while the saved game itself is intact.
    std::filesystem::create_directory(dir.Path() / "settings.sqlite3-wal");
    GameSession game({.dataDir = dir.Path()});
    std::string text;
    // The result is left unasserted on purpose: the two checks below then tell which half did not
    // happen, the game starting or the notice showing.
    game.StepUntil([&] { return game.runtime.Game() != nullptr && NoticeShown(game.runtime, text); });
    ASSERT_NE(game.runtime.Game(), nullptr);
    ASSERT_TRUE(NoticeShown(game.runtime, text));
    EXPECT_NE(text.find("can only be read"), std::string::npos) << text;
    EXPECT_NE(text.find("nothing you play now is saved"), std::string::npos) << text;
    EXPECT_EQ(game.Progression(), 17) << "a new player replaced the saved one";

    GameObject& banner =
        *game.Object(std::string(SaveStatusNotice::ObjectName) + "/" + SaveStatusNotice::BannerName);
    for (const WindowShape shape : WindowShapes) {
        SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
        Screen::SetSize(shape.width, shape.height);
        game.runtime.Loop().StepFrames(3);
        // Only the size is changed in this loop, so the notice is held against the whole window
        // and not a safe area.
        const ScreenBox screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const ScreenBox notice = ScreenBox::Of(banner);
        EXPECT_TRUE(notice.Inside(screen)) << notice;
        GameObject& boardView = ViewRoot(*game.runtime.Game(), ViewConstants::Gameboard);
        EXPECT_FALSE(notice.Overlaps(ScreenBox::Of(*boardView.Find("TopBar")))) << notice;
        EXPECT_FALSE(notice.Overlaps(ScreenBox::Of(*boardView.Find("HintArea")))) << notice;
    }
}

// Here the saved game is a link to a file that is no database. The game has to refuse to start,
// with the reason in the log, and the last check reads the linked file again to prove that it was
// not written over.
TEST(GameScene, ASavedGameThatCannotBeOpenedAtAllIsNotCoveredByANewPlayer) {
    Velmo::Testing::TempDir dir;
    Velmo::Testing::TempDir elsewhere;
    Velmo::Testing::WriteBytes(elsewhere.Path() / "saved", "a saved game kept elsewhere");
    std::filesystem::create_symlink(elsewhere.Path() / "saved", dir.Path() / "settings.sqlite3");
    // Made before the runtime, so that it catches what is logged while starting.
    LogCapture log;
    GameRuntime runtime(dir.Path());
    EXPECT_FALSE(runtime.Start());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot start the game: the saved game")) << log.AllText();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a new player would hide it")) << log.AllText();
    EXPECT_EQ(runtime.Game(), nullptr);
    EXPECT_EQ(Velmo::Testing::ReadBytes(elsewhere.Path() / "saved"), "a saved game kept elsewhere");
}

TEST(GameScene, TheSaveNoticeStaysHiddenWhileSavesGoThrough) {
    GameSession game;
    // Only the state after these 300 frames is looked at, so they have to be enough for a notice
    // to have appeared.
    for (int frame = 0; frame < 300; ++frame) game.runtime.Loop().Step();
    std::string text;
    EXPECT_FALSE(NoticeShown(game.runtime, text)) << text;
}

// Records what the game asks to hear from the moment it is made until it goes.
struct RecordedSounds {
    // Make this object before the session: it then hears the first sounds, and is destroyed after
    // the session, so the device is not taken away from a running game. `device` is ready here
    // because members are initialised before the constructor's body.
    RecordedSounds() { AudioSystem::SetDevice(device); }
    ~RecordedSounds() { AudioSystem::SetDevice(nullptr); }

    // Whether every one of `clips` was asked for since the last call.
    bool Heard(std::initializer_list<std::string_view> clips) {
        // Played() grows with the run, and `_seen` holds how much of it earlier calls have
        // covered. With 5 sounds seen and 8 now played, only the last three are searched. A
        // position is kept and not an iterator, which growth could invalidate between calls.
        const auto& played = device->Played();
        const auto since = played.begin() + static_cast<long>(_seen);
        // Moved on whatever the answer, so a sound that nobody asked about is used up as well.
        // Clips expected from the same stretch must be named in one call; their order does not
        // matter.
        _seen = played.size();
        return std::all_of(clips.begin(), clips.end(), [&](std::string_view clip) {
            return std::any_of(since, played.end(),
                               [clip](const PlayedSound& sound) { return sound.clip == clip; });
        });
    }

    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();

private:
    std::size_t _seen = 0;
};

// Each call to Heard covers the stretch since the one before, so the checks follow the player's
// actions step by step. Moving one changes which sounds the next can find.
TEST(GameScene, TheButtonsTheBoardTheHintsAndTheEndOfALevelAreHeard) {
    RecordedSounds sounds;
    GameSession game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(sounds.Heard({"titleApparition"}));

    ASSERT_TRUE(game.TapUntilShown(*scene->settingsButton, ViewConstants::Settings));
    EXPECT_TRUE(sounds.Heard({"buttonSettings"}));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Splash; }, 10));

    ASSERT_TRUE(game.TapUntilShown(*scene->playButton, ViewConstants::Gameboard));
    ASSERT_TRUE(game.StepUntil([scene] { return scene->board->IsInputEnabled(); }));
    EXPECT_TRUE(sounds.Heard({"buttonPlay", "boardApparition"}));

    const auto& solution = scene->board->Hints();
    auto& input = game.runtime.Input();
    // The press and both moves are handled in one frame and select the first three cells of the
    // solution.
    input.Enqueue(InputEvent::PointerDown(0, GameSession::Middle(*solution[0])));
    input.Enqueue(InputEvent::PointerMove(0, GameSession::Middle(*solution[1])));
    input.Enqueue(InputEvent::PointerMove(0, GameSession::Middle(*solution[2])));
    game.runtime.Loop().Step();
    EXPECT_TRUE(sounds.Heard({"gameSelection"}));
    // Going back to the second cell gives up the third, which is the sound expected next. The
    // finger is then lifted, so that the hint button and the full drag start afresh.
    input.Enqueue(InputEvent::PointerMove(0, GameSession::Middle(*solution[1])));
    input.Enqueue(InputEvent::PointerUp(0, GameSession::Middle(*solution[1])));
    game.runtime.Loop().Step();
    EXPECT_TRUE(sounds.Heard({"gameDeselection"}));

    game.Tap(GameSession::Middle(*scene->hintButton));
    EXPECT_TRUE(sounds.Heard({"buttonHints"}));

    // A cell a frame, as a finger drags.
    input.Enqueue(InputEvent::PointerDown(0, GameSession::Middle(*solution.front())));
    // The path from the earlier touches does not matter: the press is at the first cell and the
    // moves run through the whole solution, one per frame. The first move stays on the cell
    // already pressed.
    for (const CellBehaviour* cell : solution) {
        input.Enqueue(InputEvent::PointerMove(0, GameSession::Middle(*cell)));
        game.runtime.Loop().Step();
    }
    input.Enqueue(InputEvent::PointerUp(0, GameSession::Middle(*solution.back())));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::EndOfGame; }));
    EXPECT_TRUE(sounds.Heard({"levelFinished"}));

    // Nothing is tapped here: the end-of-game view gives way to the next board by itself, and only
    // then can the home button be used.
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Gameboard; }));
    ASSERT_TRUE(game.TapUntilShown(*scene->homeButton, ViewConstants::Splash));
    EXPECT_TRUE(sounds.Heard({"buttonBack"}));
}

// Progressions 5, 10, 15 and 20 pay the default reward of 15 and 20 brings new scenery: a player
// who continues on each reward view passes them all, and the labels follow. No video fills, so
// the credits are the rewards' alone.
TEST(GameScene, AutoplayContinuesPastEveryRewardAndSceneryViewAndTheLabelsFollow) {
    Velmo::Testing::ScopedEnvironment noVideos("VELMO_ADS_FILL_RATE", "0");
    GameSession game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    std::vector<int> entered;
    // Notes every view entered while the driver runs. The handler refers to the local vector, so
    // the subscription is disposed as soon as the run is over.
    auto views = scene->container->Resolve<VM::IViewChangedStream>().Subscribe(
        [&entered](const VM::ViewChangeData& change) { entered.push_back(change.viewIn); });
    std::ostringstream lines;
    AutoplayDriver driver(game.runtime, lines);
    ASSERT_TRUE(driver.Run({.levels = 21}));
    views.Dispose();

    EXPECT_EQ(std::count(entered.begin(), entered.end(), ViewConstants::DiamondReward), 4);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), ViewConstants::NewScenary), 1);
    for (std::size_t i = 0; i < entered.size(); ++i) {
        if (entered[i] != ViewConstants::DiamondReward) continue;
        // Makes sure there is a next entry to read. It also proves something itself: a reward view
        // as the last one would mean that the game got stuck there.
        ASSERT_LT(i + 1, entered.size());
        EXPECT_NE(entered[i + 1], ViewConstants::DiamondReward) << "the reward view is left";
    }
    const std::string text = lines.str();
    // The lines count levels from 0, so level 4 is the fifth. Its 115 credits are 100 plus the
    // first reward of 15, and after level 19 four rewards give 100 + 4 * 15 = 160.
    EXPECT_NE(text.find("level 4 seed 100000023 cells 10 moves 12 credits 115\n"), std::string::npos) << text;
    EXPECT_NE(text.find("level 19 seed 300000034 cells 16 moves 21 credits 160\n"), std::string::npos)
        << text;
    EXPECT_EQ(scene->creditsLabel->Text(), "160");
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Gameboard; }));
    // Twenty-one levels, 0 to 20, are done, so the board waiting is index 21, which the label
    // counts from 1.
    EXPECT_EQ(scene->levelLabel->Text(), "Level 22");
}

}  // namespace

TEST(GameScene, TheBoardShowsTheCodeOfItsLevelAndItsButtonCopiesItSayingSo) {
    // The session is given only a pointer, so the clipboard must be declared first in order to
    // outlive it.
    Velmo::Platform::MemoryClipboard clipboard;
    GameSession game({.recipe = {.headless = true, .clipboard = &clipboard}});
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(game.TapUntilShown(*scene->playButton, ViewConstants::Gameboard));
    const Label& code = *scene->codeButton->Owner().Find("Icon")->GetComponent<Label>();
    const auto shown = Velmo::Common::LevelDesign::LevelCode::Decode(code.Text());
    ASSERT_TRUE(shown.data) << code.Text() << ": " << shown.error;
    Velmo::Common::LevelDesign::LevelAssetSet levels;
    std::string error;
    ASSERT_TRUE(levels.Load(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "levels", error)) << error;
    // The code is proved by what it decodes to: the seed and difficulty must be those of the first
    // level in the asset files, which the test loads on its own.
    EXPECT_EQ(shown.data->seed, levels.main.levels.front().seed);
    EXPECT_EQ(shown.data->difficultyIndex, levels.main.levels.front().difficultyIndex);

    // Still empty before the tap, so the text found afterwards can only come from the button.
    EXPECT_EQ(clipboard.Text(), "");
    game.Tap(GameSession::Middle(*scene->codeButton));
    EXPECT_EQ(clipboard.Text(), code.Text());
    EXPECT_EQ(game.Banner(), "Copied") << "the press says what it did";
}

// The same button is tried with nothing to play, then with text that is no code, and last a valid
// code is typed and started with Return. The status line is read after each, so the order of the
// steps matters.
TEST(GameScene, TheLevelListPlaysACodeTypedInItsFieldOrTakenFromTheClipboardOrSaysWhyNot) {
    Velmo::Platform::MemoryClipboard clipboard;
    GameSession game({.recipe = {.headless = true, .clipboard = &clipboard}});
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    GameObject* open = ViewRoot(*scene, ViewConstants::Splash).Find("LevelListButton");
    ASSERT_TRUE(game.TapUntilShown(*open->GetComponent<RectTransform>(), ViewConstants::LevelList));
    GameObject& list = ViewRoot(*scene, ViewConstants::LevelList);
    const auto tap = [&](const char* path) {
        game.Tap(GameSession::Middle(*list.Find(path)->GetComponent<RectTransform>()));
    };
    const Label& said = *list.Find("Content/PlayCodeStatus")->GetComponent<Label>();
    const Label& field = *list.Find("Content/CodeField/Text")->GetComponent<Label>();

    tap("Content/PlayCodeButton");
    EXPECT_EQ(said.Text(), "Type a level code, or copy one first");
    clipboard.SetText("see you at 8\n");
    tap("Content/PlayCodeButton");
    // The line break of the clipboard text is shown as a space, which keeps the message on one
    // line.
    EXPECT_EQ(said.Text(), "\"see you at 8 \" is not a level code");

    // Typed: a wrong character, taken back with Backspace; Return plays.
    const auto code = Velmo::Common::LevelDesign::LevelCode::Encode({{}, 3, 300000003});
    ASSERT_TRUE(code);
    tap("Content/CodeField");
    // For a code ABCDEFGH this types "ABCDEx"; Backspace then takes away the x, and the rest from
    // position 5, "FGH", completes it. Removing more or less than one character would spoil the
    // comparison below.
    game.runtime.Input().Enqueue(InputEvent::Text(code->substr(0, 5) + "x"));
    game.runtime.Loop().Step();
    game.runtime.Input().Enqueue(InputEvent::KeyDown(Key::Backspace));
    game.runtime.Input().Enqueue(InputEvent::KeyUp(Key::Backspace));
    game.runtime.Input().Enqueue(InputEvent::Text(code->substr(5)));
    game.runtime.Loop().Step();
    // Compares only as many characters as the code has, so something shown after it does not
    // matter.
    EXPECT_EQ(field.PlainText().substr(0, code->size()), *code);
    // Typing a complete code must not start it; the level is asked for only when Return is
    // pressed.
    EXPECT_FALSE(game.runtime.Practice().Pending());
    game.runtime.Input().Enqueue(InputEvent::KeyDown(Key::Enter));
    game.runtime.Input().Enqueue(InputEvent::KeyUp(Key::Enter));
    game.runtime.Loop().Step();
    EXPECT_EQ(said.Text(), "");
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Gameboard; }))
        << "a code goes straight to its board";
    ASSERT_TRUE(game.StepUntil([&] { return scene->board->IsInputEnabled(); }));
    EXPECT_EQ(scene->levelLabel->Text(), "Practice");
    EXPECT_EQ(scene->codeButton->Owner().Find("Icon")->GetComponent<Label>()->Text(), *code);
}

// The statistics say which boards each figure counts, and a count of one is singular: the levels
// of the game count once each, the boards solved by size count practice and daily puzzles too.
TEST(GameScene, TheStatisticsSayWhatTheyCountAndSayOneDayAndOneBoard) {
    GameSession game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    Velmo::Common::Stats::PlayerStatistics stats;
    // Chosen so that the two figures cannot be confused: 6 levels completed, but 7 + 1 = 8 times
    // recorded. The single 4x4 time and the single day played bring out the singular forms.
    stats.levelsCompleted = 6;
    stats.levelTimes = {{"3x3", {9000, 8000, 7000, 6000, 5000, 4000, 3000}}, {"4x4", {12000}}};
    // Whole days since tick zero: the division drops the time of day.
    const auto today = Velmo::Common::Ticks::LocalNow() / Velmo::Common::Ticks::PerDay;
    stats.RecordPlayDay(today);
    // Must be saved before the view is entered, since the figures reach the view through the store
    // and not from this object.
    stats.Save(PlayerPrefsStream::GetInstance().Store());
    scene->viewManager->GoToView(ViewConstants::Statistics, VM::ViewManager::Action::Auto, false, false);
    game.runtime.Loop().StepFrames(2);
    const std::string text =
        ViewRoot(*scene, ViewConstants::Statistics).GetComponentsInChildren<Label>().back()->Text();
    // The comma in "4x4: 1 board," matters: without it the line would also be found in "1 boards".
    for (const char* line :
         {"Levels completed: 6", "Daily streak: 1 day (longest 1)",
          "8 boards solved in all, practice and daily puzzles included", "3x3: 7 boards", "4x4: 1 board,"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST(GameScene, TheLevelListPagesTheCompletedLevelsAndReplaysOneForPractice) {
    GameSession game({.level = 40});
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    GameObject* open = ViewRoot(*scene, ViewConstants::Splash).Find("LevelListButton");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(game.TapUntilShown(*open->GetComponent<RectTransform>(), ViewConstants::LevelList));

    GameObject& list = ViewRoot(*scene, ViewConstants::LevelList);
    const auto text = [&list](const std::string& path) {
        return list.Find(path)->GetComponent<Label>()->Text();
    };
    // Progression 40 is shown as level 41. It stands at place 10 of the second page, counted from
    // 0, so a page holds 30 levels: 30 + 10 + 1 = 41. Place 11 would be a level not reached yet.
    EXPECT_EQ(text("Content/Page"), "2 / 2") << "the page of the current level";
    EXPECT_EQ(text("Content/Level10/Label"), "41");
    EXPECT_FALSE(list.Find("Content/Level11")->ActiveSelf()) << "levels not reached are not listed";
    const ViewPalette palette;
    // The current level has the primary colour and a completed one the secondary, so the two can
    // be told apart on the page.
    EXPECT_EQ(list.Find("Content/Level10")->GetComponent<Image>()->color, palette.primary);
    EXPECT_EQ(list.Find("Content/Level9")->GetComponent<Image>()->color, palette.secondary);

    game.Tap(GameSession::Middle(*list.Find("Content/PreviousPage")->GetComponent<RectTransform>()));
    EXPECT_EQ(text("Content/Page"), "1 / 2");
    EXPECT_EQ(text("Content/Level4/Label"), "5");

    // The button's place on the first page is the level's index, so Level4 is labelled 5 and
    // starts index 4.
    ASSERT_TRUE(game.TapUntilShown(*list.Find("Content/Level4")->GetComponent<RectTransform>(),
                                   ViewConstants::Gameboard));
    std::optional<Velmo::Common::LevelDesign::LevelStartData> level;
    scene->container->Resolve<ILevelInitializedStream>()
        .Subscribe([&level](const Velmo::Common::LevelDesign::LevelStartData& latest) { level = latest; })
        .Dispose();
    // Reading the level back from the stream shows that the replay is marked as practice and is
    // the one that was tapped, which the view alone would not tell.
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->Practice);
    EXPECT_EQ(level->LevelIndex(), 4);
}
