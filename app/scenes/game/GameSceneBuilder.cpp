/*
 * Assembles the game scene in three steps that share one GameSceneParts: the views are added, then
 * the board and its overlays, and finally a child container is filled with bindings, built and
 * injected into the components made before. What the running scene needs afterwards lives in
 * GameSceneContext, a component of the scene itself, while the parts are dropped once the last
 * step has composed them. The steps must run in the order they are returned, because each one
 * dereferences what the earlier ones stored. The finished GameScene goes to the caller's callback.
 */
#include "app/scenes/game/GameSceneBuilder.h"

#include "app/installers/AdsInstaller.h"
#include "app/installers/GameplayInstaller.h"
#include "app/scenes/game/BoardBuilder.h"
#include "app/scenes/game/DailyComposition.h"
#include "app/scenes/game/GameNotifications.h"
#include "app/scenes/game/GameSceneThemes.h"
#include "app/scenes/game/KeyboardAccess.h"
#include "app/scenes/game/ViewManagerNavigator.h"
#include "app/scenes/views/AboutView.h"
#include "app/scenes/views/BannerClearance.h"
#include "app/scenes/views/ContactControlsInstaller.h"
#include "app/scenes/views/GameViewsBuilder.h"
#include "app/scenes/views/LevelListScreens.h"
#include "app/scenes/views/MessageView.h"
#include "app/scenes/views/Placement.h"
#include "app/scenes/views/ProgressView.h"
#include "app/scenes/views/RewardScreens.h"
#include "app/scenes/views/RewardedView.h"
#include "app/scenes/views/SettingsControlsInstaller.h"
#include "app/scenes/views/ViewElements.h"
#include "core/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "features/ads/api/RewardedAvailableBehaviour.h"
#include "features/ads/api/RewardedOfferNoticeBehaviour.h"
#include "features/analytics/api/AnalyticsInstaller.h"
#include "features/analytics/api/ShareUsageToggleController.h"
#include "features/banner/api/BaseBannerRectTransformTool.h"
#include "features/board/api/BoardAreaBehaviour.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/BoardShakeBehaviour.h"
#include "features/board/api/GameboardVisibilityBehaviour.h"
#include "features/contact/api/ContactControllersInstaller.h"
#include "features/hints/api/HintInstallers.h"
#include "features/hints/api/TextHintCostBehaviour.h"
#include "features/hints/api/UseHintButtonBehaviour.h"
#include "features/levelcode/api/LevelCodeBehaviour.h"
#include "features/levelcode/api/PlayCodeBehaviour.h"
#include "features/preferences/api/LanguageChoiceBehaviour.h"
#include "features/preferences/api/PreferenceControllersInstaller.h"
#include "features/preferences/api/PreferenceStreamsInstaller.h"
#include "features/progress/api/DroppedFileBehaviour.h"
#include "features/progress/api/ProgressTransferBehaviour.h"
#include "features/rewards/api/RewardedBonusText.h"
#include "features/savestatus/api/SaveStatusNotice.h"
#include "features/sound/api/GameSoundPlayer.h"
#include "features/sound/api/SoundInstaller.h"
#include "features/tutorial/api/TutoBehaviour.h"
#include "features/user/api/UserInstaller.h"
#include "game/flow/ViewConstants.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace DI = Velmo::Common::DI;

using Velmo::Engine::GameObject;
using Velmo::Engine::RectTransform;

namespace {

// Under every view: the board shows through the views that leave room for it.
constexpr int BoardSortOrder = -1;

// Keeps the scene's container, views and installers, and disposes the container with the scene.
class GameSceneContext final : public Velmo::Engine::Component {
public:
    // Not owned by this pointer: it is a child of the application's container. It stays null until
    // the last step creates it, so a scene destroyed between steps has nothing to dispose.
    DI::Container* container = nullptr;
    // Filled when the builder finishes the views. Later steps keep pointers and references into
    // this object, so it must not be replaced once set.
    std::unique_ptr<GameViews> views;
    // Empty until the board and the buttons exist, since the installer is constructed from
    // references to them.
    std::optional<GameplayInstaller> gameplay;
    GameSoundPlayer soundPlayer;
    SoundInstaller sound;
    Velmo::Common::Contact::ContactControllersInstaller contactControllers;
    PreferenceStreamsInstaller preferenceStreams;
    PreferenceControllersInstaller preferenceControllers;
    GameNotifications notifications;
    DailyComposition daily;
    GameSceneThemes themes;
    AnalyticsInstaller analytics;

protected:
    void OnDestroy() override {
        if (container != nullptr) container->Dispose();
    }
};

struct StepViews {
    MessageView endOfGame;
    RewardScreens rewards;
};

StepViews AddStepViews(Velmo::Engine::Scene& scene, GameViewsBuilder& builder) {
    const ViewElements& elements = builder.Elements();
    // The rewards start empty because their screens are built from the finished end-of-game view,
    // which has to be in place first.
    StepViews views{MessageView::Build(scene, elements, "EndOfGameView", "EndOfGame/Title"), {}};
    views.rewards = RewardScreens::Build(scene, elements, views.endOfGame);
    // Registration has to happen before AddViews calls the builder's Build, which produces the set
    // of views the scene uses.
    builder.AddView(ViewConstants::EndOfGame, *views.endOfGame.frame.root);
    builder.AddView(ViewConstants::DiamondReward, *views.rewards.creditsReward.frame.root);
    builder.AddView(ViewConstants::NewScenary, *views.rewards.newScenary.frame.root);
    return views;
}

// The board's own canvas, matched to the views' so that its cells land in the board view's area.
GameObject& AddBoardCanvas(Velmo::Engine::Scene& scene, const ViewStyle& style) {
    GameObject& object = scene.CreateObject("BoardCanvas");
    auto& canvas = Velmo::ViewManager::AddCanvas(object, BoardSortOrder);
    canvas.referenceResolution = style.referenceResolution;
    object.AddComponent<Velmo::Engine::CanvasGroup>();
    return object;
}

// The board follows the views: under the start screen's title, between the board view's bars,
// and between the end-of-level cards.
BoardAreaBehaviour& PlaceBoard(GameObject& canvas, const GameViews& views, const RewardScreens& rewards) {
    auto& area = canvas.AddComponent<BoardAreaBehaviour>();
    // Pairs a view's name with the rectangle the board takes while that view is up: for Gameboard,
    // for example, it is the board view's own area, and for EndOfGame the one held by the reward
    // screens.
    area.Setup(*canvas.Find("Board")->GetComponent<RectTransform>(),
               {{ViewConstants::Splash, views.splash.boardArea},
                {ViewConstants::Gameboard, views.gameboard.boardArea},
                {ViewConstants::EndOfGame, rewards.endOfGameBoardArea}});
    // Gives the board its startup position now, during the build, as the area component is
    // injected only after the container is built.
    area.Place(GameViews::StartupView);
    return area;
}

// Said over a board that cannot be generated or played, instead of an empty or broken board.
void AddUnplayableNotice(GameObject& canvas, BoardBehaviour& board, const ViewElements& elements) {
    std::vector<LocalizedLabel*> labels;
    elements.Term(canvas, "UnplayableNotice", "Board/Unplayable", Placement::Center({0, 300}, {900, 300}),
                  elements.Style().bodySize, elements.Palette().text, labels);
    // Looked up by the name given to Term just above, so the two strings must stay the same. The
    // notice is hidden before the board receives it and stays so until something activates it.
    GameObject& notice = *canvas.Find("UnplayableNotice");
    notice.SetActive(false);
    board.SetUnplayableNotice(notice);
}

void ComposeGameplay(GameSceneContext& context, GameServices& services, const GameScene& built,
                     const GameViews& views, const StepViews& steps) {
    const CreditsRewardView& reward = steps.rewards.creditsReward;
    GameFlowInstaller::Options options;
    options.animations = {.endOfGame = {steps.endOfGame.titleAnimation, ""},
                          .diamondReward = reward.Entry(),
                          .diamondRewardEnd = reward.End(),
                          .diamondRewardEndBonus = reward.EndBonus(),
                          .newScenary = steps.rewards.newScenary.Animation(),
                          .splash = views.SplashAnimation()};
    options.levelJump = services.levelJump;
    options.practice = services.practice;
    // The board and the buttons are passed as references, so each pointer dereferenced here must
    // already be set. The three feature installers are passed as pointers to members of the
    // context, not of the parts, because the parts are gone after the build while the context
    // stays with the scene.
    context.gameplay.emplace(GameFlowInstaller::Scene{.levels = services.application.Levels(),
                                                      .board = *built.board,
                                                      .restartButton = *views.gameboard.restartButton,
                                                      .dailyPuzzleButtons = {built.dailyPuzzleButton},
                                                      .rewardNextButton = *reward.continueButton,
                                                      .rewardVideoButton = *reward.videoButton,
                                                      .sound = context.soundPlayer},
                             *built.hintButton, options,
                             Velmo::Common::User::UserInstaller::FeatureInstallers{
                                 .preferenceStreams = &context.preferenceStreams,
                                 .preferenceControllers = &context.preferenceControllers,
                                 .contactControllers = &context.contactControllers});
}

// The consent switch, bound by the ads composition, hears the answers with analytics; the usage
// switch tells the analytics what it may upload.
void ComposeSettings(DI::Container& container, const GameServices& services, const SettingsView& settings) {
    container.Install<SettingsControlsInstaller>(settings);
    // Sharing is optional: without the service neither the instance nor the usage switch's
    // controller is bound. Nothing in this build resolves the controller by name, hence NonLazy.
    if (services.analyticsSharing != nullptr) {
        container.BindInstance(*services.analyticsSharing);
        container.BindInterfacesAndSelfTo<ShareUsageToggleController>().AsSingle().NonLazy();
    }
    // With acceptance forced by the configuration, the analytics instance is not bound here.
    // Otherwise services.analytics is dereferenced and must be set.
    if (services.application.Config().forceSetAccepted) return;
    container.BindInstance(*services.analytics);
}

// Back to where the player came from after either ending.
void ComposeRewardedView(AdsInstaller::Settings& ads, const RewardedView& rewarded) {
    ads.rewardedView = ViewConstants::Rewarded;
    ads.useDefaultRewardedViewController = true;
    // A reference into the settings, so the writes below change the object that ComposeAds
    // installs afterwards. They have to be finished before that Install.
    Ads::RewardedViewInstaller& group = ads.rewardedViewGroup;
    group.rewardedWonButton = rewarded.wonButton;
    group.rewardedWonAnimaton = rewarded.wonAnimation;
    group.backOnGainRewarded = true;
    group.rewardedCancelButton = rewarded.cancelButton;
    group.rewardedCancelAnimaton = rewarded.cancelAnimation;
    group.backOnCancelRewarded = true;
    group.rewardedForceQuitButton = rewarded.quitButton;
}

void ComposeAdAnalytics(DI::Container& container, const GameServices& services, GameSceneContext& context) {
    // The route's binding and the adEvents flag go together: without a route neither is set. The
    // flag has to be raised before Compose installs context.analytics, which is why the ads are
    // composed earlier.
    if (services.networkRoute == nullptr) return;
    container.Bind<Velmo::Platform::INetworkRoute>().FromInstance(*services.networkRoute);
    context.analytics.adEvents = true;
}

void ComposeAds(DI::Container& container, GameServices& services, GameSceneContext& context,
                const RewardedView& rewarded) {
    AdsInstaller::Settings ads;
    ads._applicationConfig = &services.application.Config();
    ads.sdk = services.adNetwork;
    ads.analyticsSharing = services.analyticsSharing;
    ComposeRewardedView(ads, rewarded);
    container.Install<AdsInstaller>(ads);
    ComposeAdAnalytics(container, services, context);
}

// The outward actions open their addresses through the platform's service; the rating popup
// joins the popups.
void ComposeOutreach(DI::Container& container, const GameServices& services, GameViews& views) {
    // Set before Compose installs the views' scene installer, so that the popups' installer
    // already knows the rating one at that point.
    views.popupsInstaller.ratingInstaller = &views.ratingInstaller;
    container.Install<ContactControlsInstaller>(views.settings, views.popups);
    container.Bind<Velmo::Platform::IOpenAddress>().FromInstance(*services.openAddress);
    container.Bind<Velmo::Platform::IClipboard>().FromInstance(*services.clipboard);
}

// Each button's click sound; the hint button sounds only when a hint is bought.
ButtonSoundsData ButtonSounds(const GameViews& views) {
    // Gathers only buttons that belong to the built views. Buttons of the progress view and the
    // level list are kept elsewhere in the parts, so Compose appends them to the ok list
    // afterwards.
    const GameboardView& board = views.gameboard;
    const SettingsView& settings = views.settings;
    return {.ok = {board.restartButton, board.undoButton, board.redoButton, settings.languageButton,
                   settings.contactButton, settings.rateButton, views.popups.collectButton,
                   views.popups.videoButton, settings.shareButton, settings.otherAppsButton,
                   views.popups.rating.rateButton, views.popups.rating.laterButton},
            .back = {board.homeButton, settings.backButton},
            .play = {views.splash.playButton, views.splash.dailyPuzzleButton},
            .settings = {views.splash.settingsButton, board.settingsButton}};
}

// What each step of the build hands to the next.
struct GameSceneParts {
    explicit GameSceneParts(GameServices& gameServices)
        : services(gameServices), builder(gameServices.application.Localization()) {}

    // Held by reference through all three steps, so the services must outlive the last one.
    GameServices& services;
    GameViewsBuilder builder;
    Velmo::Engine::Scene* scene = nullptr;
    GameSceneContext* context = nullptr;
    // The optionals here and below are filled by AddViews, and later code dereferences them
    // without asking, which holds only while the steps run in order.
    std::optional<StepViews> steps;
    std::optional<LevelListScreens> levelList;
    std::optional<ProgressView> progress;
    std::optional<AboutView> about;
    // The plain pointers below refer to components owned by their scene objects, so dropping the
    // parts destroys none of them. levelCode and playCode may still be null at the end, as they
    // depend on optional services.
    ProgressTransferBehaviour* progressTransfer = nullptr;
    DroppedFileBehaviour* droppedFile = nullptr;
    UseHintButtonBehaviour* hintState = nullptr;
    TextHintCostBehaviour* hintCost = nullptr;
    GameboardVisibilityBehaviour* visibility = nullptr;
    BoardAreaBehaviour* boardArea = nullptr;
    BoardShakeBehaviour* boardShake = nullptr;
    LanguageChoiceBehaviour* languageChoice = nullptr;
    std::optional<RewardedView> rewarded;
    Ads::RewardedAvailableBehaviour* rewardedOffer = nullptr;
    RewardedOfferNoticeBehaviour* rewardedOfferNotice = nullptr;
    LevelCodeBehaviour* levelCode = nullptr;
    PlayCodeBehaviour* playCode = nullptr;
    BoardObjects board;
};

void AddLevelCode(GameSceneParts& parts, const GameboardView& board) {
    // Two services decide how much is added. Without a clipboard nothing is; with a clipboard but
    // no practice the board view gets its level code, while the level list's code field and play
    // button are left unconnected. With both, the two sides are set up.
    if (parts.services.clipboard == nullptr) return;
    parts.levelCode = &board.frame.root->AddComponent<LevelCodeBehaviour>();
    parts.levelCode->Setup(*board.codeButton, *board.codeLabel, *parts.services.clipboard);
    if (parts.services.practice == nullptr) return;
    const LevelListScreens& list = *parts.levelList;
    // Captures the clipboard pointer itself and not the parts, because the field may ask for a
    // paste long after the parts have been reset. The clipboard must therefore live as long as the
    // field. The progress view's file field follows the same rule.
    list.codeField.field->SetPaste([clipboard = parts.services.clipboard] { return clipboard->Text(); });
    parts.playCode = &list.list.frame.root->AddComponent<PlayCodeBehaviour>();
    parts.playCode->Setup(*list.playCodeButton, *list.codeField.field, *list.playCodeStatus,
                          *parts.services.clipboard, *parts.services.practice,
                          parts.services.application.Localization());
}

// The progress view, reached from the settings and from a file dropped onto the window.
void AddProgressTransfer(GameSceneParts& parts) {
    const ProgressView& progress = *parts.progress;
    // Needs the settings view's button, so this can run only after the builder has delivered the
    // views.
    progress.view.ReachFrom({parts.context->views->settings.progressButton});
    if (parts.services.clipboard != nullptr)
        progress.fileField.field->SetPaste(
            [clipboard = parts.services.clipboard] { return clipboard->Text(); });
    progress.fileField.field->SetText(std::string(ProgressView::SuggestedFile));
    parts.progressTransfer = &progress.view.frame.root->AddComponent<ProgressTransferBehaviour>();
    parts.progressTransfer->Setup({progress.fileField.field, progress.exportButton, progress.importButton,
                                   progress.status, &parts.services.application.Store(),
                                   parts.services.progressImport,
                                   &parts.services.application.Localization()});
    // Sits on the context's object and not on the progress view, since a file may be dropped while
    // another view is up. It is only added here; its Setup waits for Compose, because the
    // navigator it takes comes from the built container.
    parts.droppedFile = &parts.context->Owner().AddComponent<DroppedFileBehaviour>();
}

void AddRewardedView(Velmo::Engine::Scene& scene, GameSceneParts& parts) {
    parts.rewarded = RewardedView::Build(scene, parts.builder.Elements());
    parts.builder.AddView(ViewConstants::Rewarded, *parts.rewarded->frame.root);
}

// The board's video button, offered while a video is ready.
void OfferRewarded(GameSceneParts& parts) {
    parts.rewarded->Offer(parts.context->views->gameboard, parts.builder.Elements());
    // Both components share the offer button's object, so InjectRewardedOffer can switch them off
    // together by deactivating that one object.
    parts.rewardedOffer =
        &parts.rewarded->offerButton->Owner().AddComponent<Ads::RewardedAvailableBehaviour>();
    parts.rewardedOfferNotice =
        &parts.rewarded->offerButton->Owner().AddComponent<RewardedOfferNoticeBehaviour>();
}

// The views come first: the hint button starts before the board and hears its first availability.
void AddViews(Velmo::Engine::Scene& scene, GameSceneParts& parts) {
    parts.scene = &scene;
    // Created before any view, because the views, the installers and the daily features are all
    // stored in it or reached through it from here on.
    parts.context = &scene.CreateObject("GameSceneContext").AddComponent<GameSceneContext>();
    parts.steps = AddStepViews(scene, parts.builder);
    AddRewardedView(scene, parts);
    parts.levelList = LevelListScreens::Build(scene, parts.builder);
    parts.progress = ProgressView::Build(scene, parts.builder);
    parts.about = AboutView::Build(scene, parts.builder);
    // The dividing line of this step: the screens that register themselves with the builder come
    // before it, and whatever connects to the start screen, the board view or the settings comes
    // after it, as those exist only from here.
    parts.context->views = parts.builder.Build(scene);
    parts.about->view.ReachFrom({parts.context->views->settings.aboutButton});
    parts.about->ShowDataFolder(parts.services.dataFolder);
    OfferRewarded(parts);
    parts.levelList->Connect(parts.context->views->splash, parts.context->views->gameboard,
                             parts.builder.Elements());
    // Over the buttons the level list adds to the start screen.
    parts.context->views->splash.quitPrompt.panel->SetAsLastSibling();
    const GameboardView& board = parts.context->views->gameboard;
    parts.hintState = &board.hintButton->Owner().AddComponent<UseHintButtonBehaviour>();
    parts.hintCost = &board.hintCostLabel->Owner().AddComponent<TextHintCostBehaviour>();
    parts.hintCost->_locKey = GameboardView::HintCaptionTerm;
    // The reward screens were built before the board view existed, so its labels can be handed to
    // them only now.
    parts.steps->rewards.AddLabels(board);
    AddLevelCode(parts, board);
    AddProgressTransfer(parts);
    const SettingsView& settings = parts.context->views->settings;
    parts.languageChoice = &settings.frame.root->AddComponent<LanguageChoiceBehaviour>();
    parts.languageChoice->Setup(*settings.languagePanel, *settings.languageValue, *settings.languageButton,
                                *settings.languagePanelClose);
    // Runs while the scene still has no container; the daily features' Install and Inject follow
    // in Compose, in that order.
    parts.context->daily.AddTo(*parts.context->views);
}

void AddBoard(Velmo::Engine::Scene& scene, GameSceneParts& parts) {
    const ViewStyle& style = parts.builder.Elements().Style();
    const GameViews& views = *parts.context->views;
    GameObject& boardCanvas = AddBoardCanvas(scene, style);
    // Shown with the start screen; the board follows the views from there.
    auto& canvas = *boardCanvas.GetComponent<Velmo::Engine::Canvas>();
    // The canvas receives its camera before it is fitted to the screen's ratio; its reference
    // resolution was already set by AddBoardCanvas.
    canvas.worldCamera = views.splash.frame.camera;
    HighRatioScreenCorrector::Fit(canvas);
    parts.visibility = &boardCanvas.AddComponent<GameboardVisibilityBehaviour>();
    // Must come before the area and the shake are set up, since both look up the child named Board
    // under this canvas and dereference the result. The canvas itself is created without that
    // child.
    parts.board = BoardBuilder::Build(boardCanvas);
    parts.boardArea = &PlaceBoard(boardCanvas, views, parts.steps->rewards);
    parts.boardShake = &boardCanvas.AddComponent<BoardShakeBehaviour>();
    // The same component is later bound as the scene's IHaptics, so a request for haptics made
    // through the container arrives at the board's shake. The rumble service is handed on as it
    // is.
    parts.boardShake->Setup(*boardCanvas.Find("Board")->GetComponent<RectTransform>(), parts.services.rumble);
    AddUnplayableNotice(boardCanvas, *parts.board.board, parts.builder.Elements());
    AddKeyboardAccess(scene, boardCanvas, *parts.board.board, *parts.context->views,
                      parts.builder.Elements().Palette());
    SaveStatusNotice::AddTo(scene, style.referenceResolution);
    parts.context->notifications.Build(scene, style);
    parts.context->themes.Add(scene, parts.services.application, parts.builder.Elements(), views.settings,
                              parts.steps->endOfGame, boardCanvas, *views.gameboard.frame.camera);
}

// Without rewarded videos composed, there is nothing to offer.
void InjectRewardedOffer(DI::Container& container, GameSceneParts& parts) {
    // The ready stream can be resolved only if the ads composition bound it, which makes it the
    // test for rewarded videos. When it is missing, the offer's components are left without
    // injection and the button's object is deactivated with them.
    if (container.TryResolve<Ads::IRewardedReadyStream>() != nullptr) {
        container.Inject(*parts.rewardedOffer);
        container.Inject(*parts.rewardedOfferNotice);
        container.Inject(*parts.rewarded->offerBonus);
    } else {
        parts.rewarded->offerButton->Owner().SetActive(false);
    }
}

GameScene Compose(GameSceneParts& parts) {
    GameSceneContext& context = *parts.context;
    GameViews& views = *context.views;
    const GameboardView& board = views.gameboard;
    // Collected before anything is installed, because ComposeGameplay reads the board, the hint
    // button and the daily puzzle's button from it. Its container is filled in at the very end,
    // once the injections are done.
    GameScene built;
    built.board = parts.board.board;
    built.tuto = parts.board.tuto;
    built.viewManager = &views.manager;
    built.playButton = views.splash.playButton;
    built.settingsButton = views.splash.settingsButton;
    built.homeButton = board.homeButton;
    built.hintButton = board.hintButton;
    built.dailyPuzzleButton = views.splash.dailyPuzzleButton;
    built.bonusCollectButton = views.popups.collectButton;
    built.ratingLaterButton = views.popups.rating.laterButton;
    built.levelLabel = board.levelLabel;
    built.creditsLabel = board.creditsLabel;
    built.rewardContinueButton = parts.steps->rewards.creditsReward.continueButton;
    built.rewardedOfferButton = parts.rewarded->offerButton;
    built.rewardedWonButton = parts.rewarded->wonButton;
    built.rewardedCancelButton = parts.rewarded->cancelButton;
    built.codeButton = board.codeButton;

    // A child of the application's container, so the scene's own bindings can be disposed with the
    // scene while the application's remain for the next one. It is stored in the context before
    // the first binding, so OnDestroy can dispose it even if a later line throws.
    context.container = &parts.services.application.Container().CreateChild();
    auto& container = *context.container;
    ComposeOutreach(container, parts.services, views);
    container.Install(views.SceneInstaller());
    container.BindInterfacesTo<ViewManagerNavigator>().AsSingle().NonLazy();
    container.Bind<IHaptics>().FromInstance(*parts.boardShake);
    ComposeSettings(container, parts.services, views.settings);
    ComposeAds(container, parts.services, context, *parts.rewarded);
    // Emplaces the gameplay installer that the next line installs, so the two cannot be swapped.
    ComposeGameplay(context, parts.services, built, views, *parts.steps);
    container.Install(*context.gameplay);
    context.sound.buttons = ButtonSounds(views);
    // Adds five buttons to the twelve that ButtonSounds lists, so seventeen share the ok sound.
    // This has to precede the installation of context.sound.
    context.sound.buttons.ok.insert(
        context.sound.buttons.ok.end(),
        {views.settings.progressButton, views.settings.aboutButton, parts.progress->exportButton,
         parts.progress->importButton, parts.levelList->playCodeButton});
    container.Install(context.sound);
    context.daily.Install(container);
    context.notifications.Install(container, parts.services);
    context.themes.Install(container);
    container.Install(context.analytics);
    // Bindings belong above this line and resolving or injecting below it. A feature added to the
    // scene usually needs a line on both sides, as the daily features and the themes have.
    container.Build();
    context.notifications.CreateContext(container);

    views.CreateViewContexts(container);
    // The movers are created only here, after the build, so each is injected as soon as AddTo
    // returns it.
    for (BaseBannerRectTransformTool* mover :
         BannerClearance::AddTo(views, parts.steps->endOfGame, parts.steps->rewards))
        container.Inject(*mover);
    container.Inject(*built.board);
    container.Inject(*built.tuto);
    container.Inject(*parts.hintState);
    container.Inject(*parts.hintCost);
    parts.steps->rewards.Inject(container);
    parts.levelList->Inject(container);
    container.Inject(*parts.visibility);
    container.Inject(*parts.boardArea);
    container.Inject(*parts.languageChoice);
    context.daily.Inject(container);
    context.themes.Inject(*parts.scene, container);
    InjectRewardedOffer(container, parts);
    // Null when there is no clipboard. The play-code component is not injected at all: its Setup
    // already gave it everything this build supplies.
    if (parts.levelCode != nullptr) container.Inject(*parts.levelCode);
    parts.droppedFile->Setup(*parts.progressTransfer, container.Resolve<IGameViewNavigator>());
    built.container = &container;
    return built;
}

}  // namespace

// Returns the build as separate steps so that the caller decides when each one runs. The services
// are captured by reference and must stay alive until the last step is done; the callback is moved
// into that step and called once per build.
std::vector<std::function<void(Velmo::Engine::Scene&)>> GameSceneSteps(
    GameServices& services, std::function<void(const GameScene&)> built) {
    // Only while a build runs: the first step starts it, the last one ends it.
    auto parts = std::make_shared<std::optional<GameSceneParts>>();
    return {[parts, &services](Velmo::Engine::Scene& scene) { AddViews(scene, parts->emplace(services)); },
            [parts](Velmo::Engine::Scene& scene) { AddBoard(scene, **parts); },
            [parts, built = std::move(built)](Velmo::Engine::Scene&) {
                const GameScene scene = Compose(**parts);
                // The parts go before the callback runs, so it never sees half-used build state.
                // The GameScene is a separate object whose pointers lead to the scene's objects
                // and the container, not into the parts, so it stays valid.
                parts->reset();
                built(scene);
            }};
}
