// The input of a frame loop. The front end queues what the player did; at the start of each
// frame the system handles the queue: key states, typed text and dropped files for this frame,
// pointer events through the dispatcher, and the quit request. It can record what it handles, or replay a
// recording in place of the player (live events other than quit are then dropped).
//
// Construct it before the scenes of its loop, so that each frame handles input before the scene
// updates; it must not outlive the loop. The latest system alive on a thread is its current one, which Input
// reads.
#pragma once

#include "engine/input/BackKeyOwners.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "engine/loop/CurrentOnThread.h"
#include "engine/scene/Signal.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Engine {

class FrameLoop;

// A key press or a text as a text field reads it, with the modifiers held when it came: a
// Ctrl+V whose keys all come within one frame still pastes.
struct TypedInput {
    InputEvent event;
    bool ctrl = false;
    bool shift = false;
};

class InputSystem {
public:
    explicit InputSystem(FrameLoop& loop);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();
    static bool HasCurrent();

    // Handled at the start of the next frame.
    void Enqueue(const InputEvent& event) { _queue.push_back(event); }
    InputDispatcher& Dispatcher() { return _dispatcher; }
    // The overlays and popups that take the back key before the views; a press goes to them as
    // the frame's input is handled.
    BackKeyOwners& BackKey() { return _backKey; }

    // Held now; went down this frame; went up this frame. "This frame" lasts until the next
    // frame's input is handled, so a poll anywhere in the frame sees a press exactly once.
    bool GetKey(Key key) const { return Open(key) && _held.test(Index(key)); }
    bool GetKeyDown(Key key) const { return Open(key) && _down.test(Index(key)); }
    bool GetKeyUp(Key key) const { return Open(key) && _up.test(Index(key)); }
    // The back key (Escape) went down this frame and no overlay or popup took it: the view's.
    bool GetBackKeyDown() const { return GetKeyDown(Key::Escape) && _backTaken == BackKeyLayer::View; }
    bool QuitRequested() const { return _quit; }
    // The game's own quit (its quit button): not recorded, since a replay presses the button again.
    void RequestQuit() { _quit = true; }
    // The text typed and the keys pressed this frame, in the order they came, for a text field;
    // and the files dropped onto the window this frame.
    const std::vector<TypedInput>& Typing() const { return _typing; }
    // This frame's press of `key` with the modifiers held when it came (null when there was none,
    // or a text field has the key): a quick Shift+Tab whose keys all come within one frame still
    // goes back.
    const TypedInput* Pressed(Key key) const;
    const std::vector<std::string>& DroppedFiles() const { return _dropped; }
    // Raised once a frame's input is handled, with each key that went down in it (as GetKeyDown
    // reports them), in the order they came: what waits for a key need not look every frame.
    Connection OnKeyDown(Signal<Key>::Listener listener) { return _keyDown.Connect(std::move(listener)); }

    // While a text field takes the keyboard, every key but Escape (back) is its own: the GetKey
    // calls report them up, so that typing never plays, presses or shortcuts, and the field
    // reads them through Typing and EntryKey. `owner` identifies the field; only it ends the entry,
    // from the next frame on, so that the key that ended it (Return, Tab) acts once.
    void BeginTextEntry(const void* owner) {
        _textEntry = owner;
        _entryEnding = false;
    }
    void EndTextEntry(const void* owner);
    bool TextEntryActive() const { return _textEntry != nullptr && !_entryEnding; }
    bool EntryKey(Key key) const { return _held.test(Index(key)); }

    // Frames count from the next frame, which is frame 0 of the recording or replay.
    void StartRecording(InputRecorder& recorder);
    void StopRecording() { _recorder = nullptr; }
    void StartReplay(std::vector<RecordedInput> inputs);
    bool IsReplaying() const { return _replayer.has_value(); }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    bool Open(Key key) const { return _textEntry == nullptr || key == Key::Escape; }
    bool Step();
    void Handle(const InputEvent& event);

    FrameLoop& _loop;
    std::uint64_t _system = 0;
    InputDispatcher _dispatcher;
    BackKeyOwners _backKey;
    BackKeyLayer _backTaken = BackKeyLayer::View;
    std::vector<InputEvent> _queue;
    std::bitset<KeyCount> _held;
    std::bitset<KeyCount> _down;
    std::bitset<KeyCount> _up;
    bool _quit = false;
    std::vector<TypedInput> _typing;
    std::vector<std::string> _dropped;
    std::vector<Key> _wentDown;
    Signal<Key> _keyDown;
    const void* _textEntry = nullptr;
    bool _entryEnding = false;
    InputRecorder* _recorder = nullptr;
    std::int64_t _recordingStart = 0;
    std::optional<InputReplayer> _replayer;
    std::int64_t _replayStart = 0;
    CurrentOnThread<InputSystem> _current{*this};
};

// What game code polls each frame, read from the current input system (all false without one).
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetBackKeyDown();
    static const std::vector<std::string>& DroppedFiles();
    static const TypedInput* Pressed(Key key);
};

}  // namespace Velmo::Engine
