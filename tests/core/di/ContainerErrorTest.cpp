/*
 * Checks how a container reports faulty bindings and calls made in the wrong order, by comparing
 * the text or type of the exception it throws. The parameterised suite sends each ErrorCase
 * through BuildError and looks for its expected fragments; the later tests cover optional
 * parameters, child containers and misuse. Objects derived from Recorder write to one shared event
 * list, so an empty list after a failed Build shows that none of them was constructed.
 */
#include "core/di/Container.h"
#include "tests/core/di/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace DiTest;
using ::testing::HasSubstr;

namespace {

struct GameDesign {};

struct IHintConfigStream {
    virtual ~IHintConfigStream() = default;
};

class NeedsDesign final : public Recorder {
public:
    NeedsDesign() : Recorder("NeedsDesign") {}
    // Two separate needs, a stream without identifier and a design under one, so a container with
    // neither binding has two faults for this class alone.
    void Init(IStream&, di::Id<"gameDesign", GameDesign&>) {}
};

class NeedsOptional final {
public:
    // A pointer parameter marks the dependency as optional, where a reference makes it required.
    void Init(IHintConfigStream*) {}
};

class LocalStream final : public IStream {
public:
    int Value() const override { return 1; }
};

// Returns the error text of Build, or a fixed sentence that matches none of the expected
// fragments, so a case that wrongly builds still fails. Installing happens outside the try block:
// a BindingError thrown while binding is not turned into a message but escapes to the test.
std::string BuildError(const std::function<void(di::Container&)>& install) {
    di::Container container;
    install(container);
    try {
        container.Build();
    } catch (const di::BindingError& error) {
        return error.what();
    }
    return "built without error";
}

// The name becomes part of the test name, so it must be unique and hold only characters GoogleTest
// accepts there. Every fragment in expected has to occur in the one message, in no set order.
struct ErrorCase {
    const char* name;
    std::function<void(di::Container&)> install;
    std::vector<std::string> expected;
};

class ContainerErrorTest : public ::testing::TestWithParam<ErrorCase> {
protected:
    // The event list lives as long as the process, so entries left by earlier tests would break
    // the check for an empty list.
    void SetUp() override { Events().clear(); }
};

TEST_P(ContainerErrorTest, BuildNamesTheFaultAndCreatesNothing) {
    const auto message = BuildError(GetParam().install);
    for (const auto& fragment : GetParam().expected) EXPECT_THAT(message, HasSubstr(fragment));
    EXPECT_TRUE(Events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, ContainerErrorTest,
    ::testing::Values(
        ErrorCase{"MissingInterface",
                  [](di::Container& c) { c.BindInterfacesAndSelfTo<Consumer>().AsSingle().NonLazy(); },
                  {"Missing binding for DiTest::IStream, required by DiTest::Consumer::Init"}},
        ErrorCase{"MissingInLazyBinding",
                  [](di::Container& c) { c.Bind<Consumer>().AsSingle().Lazy(); },
                  {"Missing binding for DiTest::IStream, required by DiTest::Consumer::Init"}},
        ErrorCase{
            "MissingIdentifier",
            [](di::Container& c) {
                // The right type under another identifier must not satisfy the parameter. Stream
                // is bound too, which leaves the identifier as the only fault.
                c.BindInstance(GameDesign{}).WithId("DailyPuzzle");
                c.Bind<IStream>().To<Stream>();
                c.Bind<NeedsDesign>();
            },
            {"Missing binding for (anonymous namespace)::GameDesign with id \"gameDesign\", required by "
             "(anonymous namespace)::NeedsDesign::Init"}},
        ErrorCase{
            "EveryFaultAtOnce",
            [](di::Container& c) {
                // Three needs are unmet, two of NeedsDesign and one of Consumer, and all must
                // appear in one message, so checking cannot stop at the first.
                c.Bind<NeedsDesign>();
                c.Bind<Consumer>();
            },
            {"DiTest::IStream, required by (anonymous namespace)::NeedsDesign::Init",
             "GameDesign with id \"gameDesign\"", "DiTest::IStream, required by DiTest::Consumer::Init"}},
        ErrorCase{
            "Ambiguous",
            [](di::Container& c) {
                c.Bind<IStream>().To<Stream>();
                c.Bind<IStream>().To<LocalStream>();
                c.Bind<Consumer>();
            },
            {"Ambiguous binding for DiTest::IStream, required by DiTest::Consumer::Init: DiTest::Stream, "
             "(anonymous namespace)::LocalStream are all bound to it in one context"}},
        ErrorCase{"AmbiguousOptional",
                  [](di::Container& c) {
                      // Optional allows for no binding, not for two: a pointer parameter with two
                      // candidates is still ambiguous. Instances have no To class to list, so the
                      // message calls them "instance of" their type.
                      c.BindInstance(GameDesign{});
                      c.BindInstance(GameDesign{});
                      struct Optional {
                          void Init(GameDesign*) {}
                      };
                      c.Bind<Optional>();
                  },
                  {"Ambiguous binding for (anonymous namespace)::GameDesign",
                   "instance of (anonymous namespace)::GameDesign"}},
        ErrorCase{
            "NoClassNorInstance",
            [](di::Container& c) { c.Bind<IStream, IOtherStream>(); },
            {"Bind<DiTest::IStream, DiTest::IOtherStream>() has neither a class (To) nor an instance"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerErrors, AMissingOptionalParameterIsNoFault) {
    di::Container container;
    container.Bind<NeedsOptional>();
    EXPECT_NO_THROW(container.Build());
}

struct ICurrentViewAccessStream {
    virtual ~ICurrentViewAccessStream() = default;
};

class CurrentViewAccessStream final : public ICurrentViewAccessStream {
public:
    void Init(di::Id<"currentViewIndex", int>) {}
};

class ViewController final {
public:
    void Init(ICurrentViewAccessStream&) {}
};

// A lazy cached binding is made by the container that asks, so it is checked from there.
TEST(ContainerErrors, ACachedParentBindingIsCheckedFromTheChildThatAsksForIt) {
    di::Container scene;
    scene.Bind<ICurrentViewAccessStream>().To<CurrentViewAccessStream>().AsCached().Lazy();
    // Nothing in the scene supplies the int, yet it builds, because nothing there asks for the
    // cached stream.
    EXPECT_NO_THROW(scene.Build());
    auto& view = scene.CreateChild();
    // The index bound here satisfies the Init of a class that the parent declared.
    view.BindInstance(2).WithId("currentViewIndex");
    view.Bind<ViewController>();
    EXPECT_NO_THROW(view.Build());

    // Same binding as for view but without the index, so the error names the parent's class, not
    // ViewController.
    auto& broken = scene.CreateChild();
    broken.Bind<ViewController>();
    EXPECT_THAT([&] { broken.Build(); },
                ::testing::ThrowsMessage<di::BindingError>(
                    HasSubstr("Missing binding for int with id \"currentViewIndex\", required by "
                              "(anonymous namespace)::CurrentViewAccessStream::Init")));
    // With no binding that needs the stream, Build succeeds and the fault appears only on the
    // direct request.
    auto& asking = scene.CreateChild();
    asking.Build();
    EXPECT_THROW(asking.Resolve<ICurrentViewAccessStream>(), di::BindingError);
}

TEST(ContainerErrors, ResolvingAnUnboundTypeNamesIt) {
    di::Container container;
    container.Build();
    try {
        container.Resolve<GameDesign>("gameDesign");
        FAIL() << "resolved an unbound type";
    } catch (const di::BindingError& error) {
        // The whole text is compared: a direct Resolve has no requiring class, so there is no
        // "required by" part.
        EXPECT_STREQ(error.what(),
                     "Missing binding for (anonymous namespace)::GameDesign with id \"gameDesign\"");
    }
}

TEST(ContainerErrors, ContainerRefusesToBeUsedOutOfOrder) {
    // Each refused call is a step out of order: resolving before Build, building a child before
    // its parent, building twice and binding after Build.
    di::Container parent;
    auto& child = parent.CreateChild();
    EXPECT_THROW(parent.Resolve<GameDesign>(), di::BindingError);
    EXPECT_THROW(child.Build(), di::BindingError);
    parent.Build();
    EXPECT_THROW(parent.Build(), di::BindingError);
    EXPECT_THROW(parent.BindInstance(GameDesign{}), di::BindingError);
    Consumer component;
    EXPECT_THROW(parent.Inject(component), di::BindingError);
    // Inject failed on the missing IStream before Init ran, so the component is left untouched.
    EXPECT_EQ(component.received, nullptr);
}

}  // namespace
