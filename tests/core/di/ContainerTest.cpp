/*
 * Checks which object each kind of binding yields, when it is made, and in what order
 * construction, Init, Initialize and Dispose follow. Tests bind first, then call Build, then
 * resolve or inject. Objects derived from Recorder append to one shared event list, which the
 * fixture empties before each test; expectations compare that list whole and in order, so an extra
 * entry fails as surely as a missing one. The later tests add child containers, which look in
 * themselves first, then in their parent.
 */
#include "core/di/Container.h"
#include "tests/core/di/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace DiTest;
using ::testing::ElementsAre;

namespace {

class ContainerTest : public ::testing::Test {
protected:
    // The list is static and outlives each test, so whatever earlier objects wrote has to go
    // first.
    void SetUp() override { Events().clear(); }
};

struct IHintStream {
    virtual ~IHintStream() = default;
};

// Unlike Stream, this class declares no Interfaces alias; its test names IHintStream in the
// binding itself.
class HintStream final : public Recorder, public IHintStream {
public:
    HintStream() : Recorder("HintStream") {}
};

class HintConsumer final : public Recorder {
public:
    HintConsumer() : Recorder("HintConsumer") {}
    void Init(IHintStream& hints) {
        Record("init");
        received = &hints;
    }
    IHintStream* received = nullptr;
};

// A controller with no interfaces of its own: bound "interfaces only", it is reachable by nothing
// and still driven by the container.
class SilentController final : public Recorder {
public:
    SilentController() : Recorder("SilentController") {}
};

struct GameDesign {
    std::string name;
};

class Designed final {
public:
    // Covers five kinds of parameter in one call: a reference, a const reference, a value and an
    // optional pointer, each with an identifier, and an optional pointer without one.
    void Init(di::Id<"gameDesign", GameDesign&> design, di::Id<"DailyPuzzle", const GameDesign&> daily,
              di::Id<"currentViewIndex", int> index, di::Id<"missing", GameDesign*> missing,
              IStream* optional) {
        normal = &design.value;
        // The cast reaches the design that the wrapper refers to. Taking the address of daily
        // itself would give the wrapper, a parameter that is gone once Init returns.
        dailyPuzzle = &static_cast<const GameDesign&>(daily);
        viewIndex = index;
        absent = missing;
        stream = optional;
    }
    GameDesign* normal = nullptr;
    const GameDesign* dailyPuzzle = nullptr;
    int viewIndex = -1;
    // Starts at a real object, so a null after Init proves that the container passed null, not
    // that the field was never written.
    GameDesign* absent = &unset;
    IStream* stream = nullptr;
    static inline GameDesign unset;
};

TEST_F(ContainerTest, InterfacesAndSelfIsOneEagerObjectReachableByClassAndEveryInterface) {
    di::Container container;
    container.BindInterfacesAndSelfTo<Stream>().AsSingle().NonLazy();
    container.Build();

    auto& stream = container.Resolve<Stream>();
    // Recorder is the first base of Stream, so the interface parts lie at other addresses than the
    // object. The cast gives the adjusted pointer that Resolve must return.
    EXPECT_EQ(&container.Resolve<IStream>(), static_cast<IStream*>(&stream));
    EXPECT_EQ(&container.Resolve<IOtherStream>(), static_cast<IOtherStream*>(&stream));
    EXPECT_EQ(container.Resolve<IStream>().Value(), 7);
    // One "new" for four requests under three types shows that they share one object.
    EXPECT_THAT(Events(), ElementsAre("new Stream", "initialize Stream"));
}

TEST_F(ContainerTest, InterfacesOnlyHidesTheClassButStillDrivesItsLifecycle) {
    di::Container container;
    container.BindInterfacesTo<Stream>().AsSingle().NonLazy();
    container.BindInterfacesTo<SilentController>().AsSingle().NonLazy();
    container.Build();

    // TryResolve answers null for a type that is not bound, where Resolve throws.
    EXPECT_EQ(container.TryResolve<Stream>(), nullptr);
    EXPECT_EQ(container.TryResolve<SilentController>(), nullptr);
    EXPECT_EQ(container.Resolve<IStream>().Value(), 7);
    container.Dispose();
    EXPECT_THAT(Events(),
                ElementsAre("new Stream", "new SilentController", "initialize Stream",
                            "initialize SilentController", "dispose SilentController", "dispose Stream"));
}

TEST_F(ContainerTest, InterfaceToClassIsReachableOnlyThroughThatInterface) {
    di::Container container;
    container.Bind<IStream>().To<Stream>().AsSingle().NonLazy();
    container.Build();

    EXPECT_EQ(container.Resolve<IStream>().Value(), 7);
    // Stream implements IOtherStream too, but only the interface named in Bind is registered.
    EXPECT_EQ(container.TryResolve<IOtherStream>(), nullptr);
    EXPECT_EQ(container.TryResolve<Stream>(), nullptr);
    EXPECT_THAT(Events(), ElementsAre("new Stream", "initialize Stream"));
}

TEST_F(ContainerTest, LazyBindingIsCreatedInjectedAndInitialisedOnFirstRequestOnly) {
    di::Container container;
    container.Bind<IStream>().To<Stream>().AsSingle().Lazy();
    container.Bind<Consumer>().AsSingle().Lazy();
    container.Build();
    // Build has made nothing so far; the entries checked below all come from the Resolve calls.
    EXPECT_TRUE(Events().empty());

    auto& consumer = container.Resolve<Consumer>();
    EXPECT_EQ(consumer.received, &container.Resolve<IStream>());
    EXPECT_EQ(&container.Resolve<Consumer>(), &consumer);
    // Consumer is constructed first, then its stream is made and fully initialised before being
    // passed to Init. After Build there is no common initialize phase left to wait for.
    EXPECT_THAT(Events(), ElementsAre("new Consumer", "new Stream", "initialize Stream", "init Consumer",
                                      "initialize Consumer"));
}

TEST_F(ContainerTest, LazyBindingAskedForDuringBuildJoinsTheInitializePhase) {
    di::Container container;
    container.BindInterfacesAndSelfTo<Consumer>().NonLazy();
    container.Bind<IStream>().To<Stream>().AsSingle().Lazy();
    container.Build();

    // The stream is constructed while the arguments for Init are gathered, but its Initialize
    // waits for the common phase. It comes after Consumer there because it was created later.
    EXPECT_THAT(Events(), ElementsAre("new Consumer", "new Stream", "init Consumer", "initialize Consumer",
                                      "initialize Stream"));
}

TEST_F(ContainerTest, EveryEagerObjectIsCreatedThenInjectedThenInitialisedThenDisposedInReverse) {
    di::Container container;
    // The consumers are bound before the streams they need. This works because every eager object
    // is constructed before the first Init runs, so binding order sets the order of events but not
    // what can be injected.
    container.BindInterfacesAndSelfTo<HintConsumer>();
    container.BindInterfacesAndSelfTo<Consumer>();
    container.Bind<IHintStream>().To<HintStream>();
    container.BindInterfacesAndSelfTo<Stream>();
    container.Build();
    // The two streams have no "init" entry because they define no Init; they go straight from
    // construction to Initialize.
    EXPECT_THAT(Events(), ElementsAre("new HintConsumer", "new Consumer", "new HintStream", "new Stream",
                                      "init HintConsumer", "init Consumer", "initialize HintConsumer",
                                      "initialize Consumer", "initialize HintStream", "initialize Stream"));

    Events().clear();
    container.Dispose();
    // The second call must add nothing, so the list below holds each object once.
    container.Dispose();
    EXPECT_THAT(Events(), ElementsAre("dispose Stream", "dispose HintStream", "dispose Consumer",
                                      "dispose HintConsumer"));
}

TEST_F(ContainerTest, SingleBindingsOfOneClassShareOneObject) {
    di::Container container;
    // Three separate bindings name the same class, and AsSingle makes them share one object per
    // class, not one per binding.
    container.Bind<IStream>().To<Stream>().AsSingle();
    container.Bind<IOtherStream>().To<Stream>().AsSingle();
    container.BindInterfacesAndSelfTo<Stream>().AsSingle();
    container.Build();

    auto* stream = &container.Resolve<Stream>();
    EXPECT_EQ(&container.Resolve<IStream>(), static_cast<IStream*>(stream));
    EXPECT_EQ(&container.Resolve<IOtherStream>(), static_cast<IOtherStream*>(stream));
    EXPECT_THAT(Events(), ElementsAre("new Stream", "initialize Stream"));
}

TEST_F(ContainerTest, InstancesAndIdentifiedInstancesReachInitByTypeAndIdentifier) {
    GameDesign normal{"normal"};
    GameDesign daily{"daily"};
    di::Container container;
    // A named object is bound by reference, as the address checks below show, so it must outlive
    // its use by the container. It is therefore declared before the container.
    container.BindInstance(normal).WithId("gameDesign");
    container.BindInstance(daily).WithId("DailyPuzzle");
    container.BindInstance(3).WithId("currentViewIndex");
    // A temporary ends with this statement, so the container has to keep the value itself for the
    // later Resolve to read "plain".
    container.BindInstance(GameDesign{"plain"});
    container.Bind<Designed>().AsSingle();
    container.Build();

    const auto& designed = container.Resolve<Designed>();
    EXPECT_EQ(designed.normal, &normal);
    EXPECT_EQ(designed.dailyPuzzle, &daily);
    EXPECT_EQ(designed.viewIndex, 3);
    // The design bound without identifier does not stand in for the missing one; type and
    // identifier must both match.
    EXPECT_EQ(designed.absent, nullptr);
    EXPECT_EQ(designed.stream, nullptr);
    EXPECT_EQ(&container.Resolve<GameDesign>("gameDesign"), &normal);
    EXPECT_EQ(container.Resolve<GameDesign>().name, "plain");
    EXPECT_EQ(container.TryResolve<GameDesign>("other"), nullptr);
}

TEST_F(ContainerTest, AnExistingObjectCanBeBoundUnderItsInterfaces) {
    Stream stream;
    di::Container container;
    container.Bind<IStream, IOtherStream>().FromInstance(stream);
    container.Build();

    EXPECT_EQ(&container.Resolve<IStream>(), static_cast<IStream*>(&stream));
    EXPECT_EQ(&container.Resolve<IOtherStream>(), static_cast<IOtherStream*>(&stream));
    container.Dispose();
    // The single entry comes from the local variable above: neither Initialize nor Dispose is
    // called on a bound instance.
    EXPECT_THAT(Events(), ElementsAre("new Stream")) << "instances are not the container's to drive";
}

class SubInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override {
        // Binds a member of the installer by reference, so the installer has to stay alive as long
        // as the design can be resolved.
        container.BindInstance(_design).WithId("gameDesign");
        container.Bind<IStream>().To<Stream>().AsSingle();
    }

private:
    GameDesign _design{"from sub-installer"};
};

class MainInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override {
        container.BindInterfacesAndSelfTo<Consumer>().AsSingle().NonLazy();
        // Only the type is given here, so the container creates the sub-installer and has to keep
        // it, along with the design inside it, after this call returns.
        container.Install<SubInstaller>();
    }
};

TEST_F(ContainerTest, SubInstallerBindsIntoTheSameContainerAndLivesWithIt) {
    // This installer belongs to the caller; declared before the container, it is destroyed after
    // it.
    MainInstaller installer;
    di::Container container;
    container.Install(installer);
    container.Build();

    EXPECT_EQ(container.Resolve<Consumer>().received, &container.Resolve<IStream>());
    EXPECT_EQ(container.Resolve<GameDesign>("gameDesign").name, "from sub-installer");
}

TEST_F(ContainerTest, ObjectsThatReferToEachOtherAreAllCreatedBeforeAnyInit) {
    // Each struct refers to the other, so one is declared ahead. Init only stores an address,
    // which an incomplete type allows.
    struct Second;
    struct First {
        void Init(Second& other) { second = &other; }
        Second* second = nullptr;
    };
    struct Second {
        void Init(First& other) { first = &other; }
        First* first = nullptr;
    };
    di::Container container;
    container.Bind<First>();
    // Second is first made while First is being injected. It needs First in turn, which already
    // exists, so the cycle ends there.
    container.Bind<Second>().Lazy();
    container.Build();

    EXPECT_EQ(container.Resolve<First>().second, &container.Resolve<Second>());
    EXPECT_EQ(container.Resolve<Second>().first, &container.Resolve<First>());
}

TEST_F(ContainerTest, InjectCallsInitOfAnObjectTheContainerDoesNotOwn) {
    di::Container container;
    container.BindInterfacesTo<Stream>();
    container.Build();

    Consumer component;
    container.Inject(component);
    EXPECT_EQ(component.received, &container.Resolve<IStream>());
    // The component gets its Init call but no Initialize or Dispose, as the container did not
    // create it.
    container.Dispose();
    EXPECT_THAT(Events(), ElementsAre("new Stream", "initialize Stream", "new Consumer", "init Consumer",
                                      "dispose Stream"));
}

// Child contexts

class Parented final : public Recorder {
public:
    Parented() : Recorder("Parented") {}
};

class ChildOwned final : public Recorder {
public:
    ChildOwned() : Recorder("ChildOwned") {}
    void Init(IStream& stream, Parented& parented) {
        Record("init");
        received = &stream;
        parent = &parented;
    }
    IStream* received = nullptr;
    Parented* parent = nullptr;
};

class LocalStream final : public Recorder, public IStream {
public:
    LocalStream() : Recorder("LocalStream") {}
    // Differs from the 7 of Stream, so the value alone tells which object was injected.
    int Value() const override { return 11; }
};

TEST_F(ContainerTest, ChildResolvesFromItselfFirstThenFromItsParent) {
    di::Container parent;
    parent.BindInterfacesAndSelfTo<Stream>();
    parent.Bind<Parented>();
    parent.Build();
    auto& child = parent.CreateChild();
    // The same interface in child and parent is no ambiguity; the nearer binding wins.
    child.Bind<IStream>().To<LocalStream>();
    child.Bind<ChildOwned>();
    child.Build();

    EXPECT_EQ(child.Resolve<ChildOwned>().received->Value(), 11);
    EXPECT_EQ(child.Resolve<ChildOwned>().parent, &parent.Resolve<Parented>());
    // The child binds only IStream itself, so this request goes up to the parent's object.
    EXPECT_EQ(&child.Resolve<IOtherStream>(), &parent.Resolve<IOtherStream>());
    EXPECT_EQ(parent.Resolve<IStream>().Value(), 7);
    // Lookup goes from child to parent, never down into children.
    EXPECT_EQ(parent.TryResolve<ChildOwned>(), nullptr);
}

TEST_F(ContainerTest, DisposingAChildDisposesOnlyWhatItCreatedAndTheParentDisposesChildrenFirst) {
    di::Container parent;
    parent.BindInterfacesAndSelfTo<Stream>();
    parent.Bind<Parented>();
    parent.Build();
    auto& first = parent.CreateChild();
    // Bound before its stream, and so disposed after it, as disposal runs in reverse order of
    // creation.
    first.Bind<ChildOwned>();
    first.Bind<IStream>().To<LocalStream>();
    first.Build();
    auto& second = parent.CreateChild();
    // Without a stream of its own, this child is given the parent's, which must survive the child.
    second.Bind<ChildOwned>();
    second.Build();
    Events().clear();

    first.Dispose();
    EXPECT_THAT(Events(), ElementsAre("dispose LocalStream", "dispose ChildOwned"));
    Events().clear();
    parent.Dispose();
    // The first child is already disposed and adds nothing. The remaining ChildOwned goes before
    // the parent's objects, which it still refers to.
    EXPECT_THAT(Events(), ElementsAre("dispose ChildOwned", "dispose Parented", "dispose Stream"));
}

struct ICurrentViewAccessStream {
    virtual ~ICurrentViewAccessStream() = default;
};

class CurrentViewAccessStream final : public Recorder, public ICurrentViewAccessStream {
public:
    CurrentViewAccessStream() : Recorder("CurrentViewAccessStream") {}
    void Init(di::Id<"currentViewIndex", int> index) { viewIndex = index; }
    int viewIndex = -1;
};

TEST_F(ContainerTest, CachedBindingGivesEachAskingContainerItsOwnObjectInjectedFromThere) {
    di::Container scene;
    // The scene declares the binding but has no index to inject; each child that asks makes its
    // own object and supplies its own index.
    scene.Bind<ICurrentViewAccessStream>().To<CurrentViewAccessStream>().AsCached().Lazy();
    scene.Build();
    auto& board = scene.CreateChild();
    board.BindInstance(1).WithId("currentViewIndex");
    board.Build();
    auto& settings = scene.CreateChild();
    settings.BindInstance(3).WithId("currentViewIndex");
    settings.Build();

    auto& boardAccess = board.Resolve<ICurrentViewAccessStream>();
    auto& settingsAccess = settings.Resolve<ICurrentViewAccessStream>();
    EXPECT_NE(&boardAccess, &settingsAccess);
    EXPECT_EQ(&board.Resolve<ICurrentViewAccessStream>(), &boardAccess);
    // The interface has no viewIndex, so the test casts down to the class. On a reference, a wrong
    // type would throw instead of giving null.
    EXPECT_EQ(dynamic_cast<CurrentViewAccessStream&>(boardAccess).viewIndex, 1);
    EXPECT_EQ(dynamic_cast<CurrentViewAccessStream&>(settingsAccess).viewIndex, 3);

    Events().clear();
    board.Dispose();
    // Only the board's object is disposed; the one made for settings belongs to settings.
    EXPECT_THAT(Events(), ElementsAre("dispose CurrentViewAccessStream"));
}

TEST_F(ContainerTest, CachedBindingsAreOnePerBindingWhereSingleBindingsShareTheClass) {
    di::Container container;
    container.Bind<IStream>().To<Stream>().AsCached();
    container.Bind<IOtherStream>().To<Stream>().AsCached();
    container.Build();

    // The two interface pointers have unrelated types, and even within one object they would hold
    // different addresses. Casting both back to Stream compares whole objects.
    EXPECT_NE(dynamic_cast<Stream*>(&container.Resolve<IStream>()),
              dynamic_cast<Stream*>(&container.Resolve<IOtherStream>()));
    EXPECT_THAT(Events(), ElementsAre("new Stream", "new Stream", "initialize Stream", "initialize Stream"));
}

TEST_F(ContainerTest, ALazyParentBindingAskedForByAChildBelongsToTheParent) {
    di::Container parent;
    // Without AsCached, a lazy binding belongs to the container that declares it: the child's
    // request creates the stream, but the parent owns it.
    parent.Bind<IStream>().To<Stream>().Lazy();
    parent.Build();
    auto& child = parent.CreateChild();
    child.Bind<Consumer>();
    child.Build();
    EXPECT_EQ(child.Resolve<Consumer>().received, &parent.Resolve<IStream>());
    Events().clear();

    child.Dispose();
    EXPECT_THAT(Events(), ElementsAre("dispose Consumer"));
    // A disposed container refuses requests instead of returning an object it has already
    // disposed.
    EXPECT_THROW(child.Resolve<Consumer>(), di::BindingError);
    parent.Dispose();
    // The list was not cleared since the child's disposal, so the first entry is the earlier one
    // and only the stream is new.
    EXPECT_THAT(Events(), ElementsAre("dispose Consumer", "dispose Stream"));
}

}  // namespace
