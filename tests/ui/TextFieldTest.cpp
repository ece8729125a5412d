/*
 * Drives a text field on a canvas with queued input events and frame steps, then checks the text
 * it keeps and what its label shows. The fixture sets the field up and clicks its button, so a
 * test starts with typing already under way. Type and Press queue their events and run one frame,
 * while tests that need several events in one frame fill the queue themselves. Caret blinking and
 * key repeat depend on time, so they are reached by advancing the loop.
 */
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "ui/widgets/SceneElements.h"
#include "ui/widgets/TextFieldBehaviour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace Velmo::Engine;
using namespace std::chrono_literals;
namespace VM = Velmo::ViewManager;

namespace {

// A field of ten bytes at most, showing six characters, that pastes "PASTED".
class TextFieldTest : public ::testing::Test {
protected:
    TextFieldTest() {
        GameObject& canvas = scene.CreateObject("Canvas");
        VM::AddCanvas(canvas, 0);
        auto& image = VM::AddImageChild(canvas, "Field", {0, 0}, {600, 120}, {1, 1, 1, 1});
        button = &image.Owner().AddComponent<Button>();
        label = &scene.CreateObject("Text").AddComponent<Label>();
        field = &image.Owner().AddComponent<VM::TextFieldBehaviour>();
        field->Setup({button, label, nullptr, 10, 6, [] { return std::string("PASTED"); }});
        loop.Step();
        button->Click();
        loop.Step();
    }
    void Type(const std::string& text) {
        input.Enqueue(InputEvent::Text(text));
        loop.Step();
    }
    void Press(Key key) {
        input.Enqueue(InputEvent::KeyDown(key));
        input.Enqueue(InputEvent::KeyUp(key));
        loop.Step();
    }

    // The loop comes before the input and the scene because both are constructed from it;
    // destruction runs in reverse, so it also outlives them.
    Screen screen;
    FrameLoop loop;
    InputSystem input{loop};
    Scene scene{"field", loop};
    Button* button = nullptr;
    Label* label = nullptr;
    VM::TextFieldBehaviour* field = nullptr;
};

}  // namespace

TEST_F(TextFieldTest, KeepsWholeCharactersWithinItsLimitAndDropsControlCharacters) {
    ASSERT_TRUE(field->Editing());
    // The literal is split because a hex escape takes in every hex digit after it: joined up, the
    // c would become part of the \x1B escape.
    Type(
        "a\tb\x1B"
        "c\x7F");
    EXPECT_EQ(field->Text(), "abc");
    // In UTF-8 é takes two bytes and ✓ three: 3 + 4 + 3 fills the ten bytes, and the second tick
    // would make 13.
    Type("éé✓✓");
    EXPECT_EQ(field->Text(), "abcéé✓") << "the second tick would pass the ten bytes, and is not cut in half";
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "abcé") << "Backspace takes a whole character";
    EXPECT_EQ(label->PlainText(), "abcé|");
}

TEST_F(TextFieldTest, ShowsTheEndOfALongTextWithTheCaretBlinking) {
    // The higher limit lets all 18 characters in, so only the six shown characters cut the label:
    // the ellipsis counts as one, leaving five for "gress".
    field->Setup({button, label, nullptr, 64, 6, {}});
    Type("/home/ana/progress");
    EXPECT_EQ(label->PlainText(), "\u2026gress|");
    loop.Advance(530ms);
    EXPECT_EQ(label->PlainText(), "\u2026gress ") << "the caret blinks off, keeping its room";
    Press(Key::Enter);
    EXPECT_EQ(label->PlainText(), "\u2026gress");
}

TEST_F(TextFieldTest, BackspaceHeldRepeatsAndCtrlVPastes) {
    Type("abcdefghij");
    input.Enqueue(InputEvent::KeyDown(Key::Backspace));
    loop.Step();
    EXPECT_EQ(field->Text(), "abcdefghi");
    loop.Advance(400ms);
    EXPECT_EQ(field->Text(), "abcdefghi") << "not before the repeat delay";
    // That makes 650 ms held. Fewer than eight characters means at least two repeats since the
    // first deletion.
    loop.Advance(250ms);
    EXPECT_LT(field->Text().size(), 8U);
    loop.Advance(2s);
    EXPECT_EQ(field->Text(), "");
    input.Enqueue(InputEvent::KeyUp(Key::Backspace));
    input.Enqueue(InputEvent::KeyDown(Key::Ctrl));
    input.Enqueue(InputEvent::KeyDown(Key::V));
    loop.Step();
    EXPECT_EQ(field->Text(), "PASTED");
    EXPECT_FALSE(Input::GetKey(Key::Ctrl)) << "the keys are the field's while it is typed in";
    // The keys of a quick Ctrl+V all within one frame, as a desktop may send them.
    input.Enqueue(InputEvent::KeyUp(Key::V));
    input.Enqueue(InputEvent::KeyUp(Key::Ctrl));
    loop.Step();
    // Both keys are up again when the frame ends, so the paste has to come from the events
    // themselves, not from keys still held.
    for (const auto& event : {InputEvent::KeyDown(Key::Ctrl), InputEvent::KeyDown(Key::V),
                              InputEvent::KeyUp(Key::V), InputEvent::KeyUp(Key::Ctrl)})
        input.Enqueue(event);
    loop.Step();
    EXPECT_EQ(field->Text(), "PASTEDPAST") << "pasted up to the ten bytes";
}

TEST_F(TextFieldTest, ReturnEndsTheTypingAndSubmitsOnce) {
    int submitted = 0;
    field->submitted.Connect([&submitted] { ++submitted; });
    Type("ab");
    input.Enqueue(InputEvent::KeyDown(Key::Enter));
    // Queued behind Enter in the same frame, so the field has to stop taking text partway through
    // the queue.
    input.Enqueue(InputEvent::Text("c"));
    loop.Step();
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(field->Text(), "ab") << "what comes after Return is not typed in";
    EXPECT_FALSE(Input::GetKeyDown(Key::Enter)) << "Return acted for the field alone";
    input.Enqueue(InputEvent::KeyUp(Key::Enter));
    loop.Step();
    EXPECT_FALSE(input.TextEntryActive());
    Type("d");
    EXPECT_EQ(field->Text(), "ab");
}
