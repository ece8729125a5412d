// Lookups of components by type are remembered per object; these show they still see what is
// added after them.
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Engine;

namespace {

// Empty types that differ only in their C++ type, which is all a lookup goes by.
class Label : public Component {};
class Button : public Component {};

// Adds a label to its object when it wakes, as components that build their parts do.
class LabelMaker : public Component {
public:
    Label* made = nullptr;

protected:
    // Runs inside the AddComponent call for the maker itself, so the object gains a component
    // while it is still adding another.
    void Awake() override { made = &Owner().AddComponent<Label>(); }
};

}  // namespace

TEST(ComponentLookup, FindsComponentsAddedAfterAnEarlierLookup) {
    FrameLoop loop;
    Scene scene{"game", loop};
    GameObject& object = scene.CreateObject("object");
    // Asking before anything is added makes the object remember an empty answer, which the later
    // additions must replace.
    EXPECT_EQ(object.GetComponent<Label>(), nullptr);
    EXPECT_TRUE(object.GetComponents<Label>().empty());

    Button& button = object.AddComponent<Button>();
    Label& first = object.AddComponent<Label>();
    EXPECT_EQ(object.GetComponent<Label>(), &first);
    // Every component matches the base type, so the first one added is returned, here the button.
    EXPECT_EQ(object.GetComponent<Component>(), &button);
    Label& second = object.AddComponent<Label>();
    EXPECT_EQ(object.GetComponents<Label>(), (std::vector<Label*>{&first, &second}));

    auto& maker = object.AddComponent<LabelMaker>();
    ASSERT_NE(maker.made, nullptr);
    // Results keep the order of adding, so the label made during Awake comes third.
    EXPECT_EQ(object.GetComponents<Label>(), (std::vector<Label*>{&first, &second, maker.made}));
}

TEST(ComponentLookup, AVisitThatAddsComponentsOfItsTypeSkipsTheNewOnes) {
    FrameLoop loop;
    Scene scene{"game", loop};
    GameObject& object = scene.CreateObject("object");
    Label& first = object.AddComponent<Label>();
    object.AddComponent<Button>();
    Label& second = object.AddComponent<Label>();
    std::vector<Label*> visited;
    object.ForEachComponent<Label>([&](Label& label) {
        visited.push_back(&label);
        // If new labels were visited too, the visit would never end. Only the two present at its
        // start are seen, each adding one, which gives 2 + 2 = 4.
        object.AddComponent<Label>();
    });
    EXPECT_EQ(visited, (std::vector<Label*>{&first, &second}));
    EXPECT_EQ(object.GetComponents<Label>().size(), 4U);
}
