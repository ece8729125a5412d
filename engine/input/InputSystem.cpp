/*
 * Runs one step per frame of the loop. A step clears what belonged to the last frame, handles the
 * queued events and any replayed ones that are due, offers a back press to its owners and then
 * announces the keys that went down. The order matters: the back key and the listeners see key
 * states only after every event of the frame is in.
 */
#include "engine/input/InputSystem.h"

#include "engine/loop/FrameLoop.h"

#include <cassert>
#include <utility>

namespace Velmo::Engine {

InputSystem::InputSystem(FrameLoop& loop) : _loop(loop) {
    _system = loop.AddSystem([this] { return Step(); });
}

InputSystem::~InputSystem() {
    // The registered callback holds this object's address, so it must go before the object does.
    _loop.RemoveSystem(_system);
}

InputSystem& InputSystem::Current() {
    auto* current = CurrentOnThread<InputSystem>::Get();
    assert(current != nullptr && "no InputSystem is running");
    return *current;
}

bool InputSystem::HasCurrent() {
    return CurrentOnThread<InputSystem>::Get() != nullptr;
}

void InputSystem::StartRecording(InputRecorder& recorder) {
    _recorder = &recorder;
    // If the count is 41 now, the start is 42, and an event handled while the count is 42 is
    // recorded as frame 0.
    _recordingStart = _loop.GetScheduler().FrameCount() + 1;
}

void InputSystem::StartReplay(std::vector<RecordedInput> inputs) {
    _replayer.emplace(std::move(inputs));
    _replayStart = _loop.GetScheduler().FrameCount() + 1;
}

void InputSystem::EndTextEntry(const void* owner) {
    // The owner stays set until the next step, so the key that ended the entry remains hidden from
    // the GetKey calls for the rest of this frame.
    if (_textEntry == owner) _entryEnding = true;
}

const TypedInput* InputSystem::Pressed(Key key) const {
    if (!Open(key)) return nullptr;
    for (const TypedInput& typed : _typing) {
        if (typed.event.type == InputEventType::KeyDown && typed.event.key == key) return &typed;
    }
    return nullptr;
}

bool InputSystem::Step() {
    _down.reset();
    _up.reset();
    _typing.clear();
    _dropped.clear();
    if (std::exchange(_entryEnding, false)) _textEntry = nullptr;
    const std::int64_t frame = _loop.GetScheduler().FrameCount();
    // The queue is swapped out first: an event enqueued by a handler waits for the next frame and
    // cannot disturb this loop.
    const auto queue = std::exchange(_queue, {});
    for (const InputEvent& event : queue) {
        if (!_replayer || event.type == InputEventType::Quit) Handle(event);
    }
    if (_replayer) {
        for (const InputEvent& event : _replayer->TakeDue(frame - _replayStart)) Handle(event);
        if (_replayer->IsFinished()) _replayer.reset();
    }
    _backTaken = GetKeyDown(Key::Escape) ? _backKey.Press() : BackKeyLayer::View;
    // The test drops keys that a text field owns, and emptying the list first keeps them from
    // being announced later.
    for (const Key key : std::exchange(_wentDown, {}))
        if (GetKeyDown(key)) _keyDown.Emit(key);
    // True while a replay still has events or something was queued during this step.
    return _replayer.has_value() || !_queue.empty();
}

void InputSystem::Handle(const InputEvent& event) {
    if (_recorder != nullptr) _recorder->Record(_loop.GetScheduler().FrameCount() - _recordingStart, event);
    switch (event.type) {
        case InputEventType::KeyDown:
            // A repeated key-down of a held key reaches only the typed input. Down, up, down
            // within one frame lists the key once.
            if (!_held.test(Index(event.key))) {
                if (!_down.test(Index(event.key))) _wentDown.push_back(event.key);
                _down.set(Index(event.key));
            }
            // Modifiers are read before this key is marked held, so Ctrl then V gives V with ctrl
            // set, while the Ctrl press itself has it clear.
            _typing.push_back({event, _held.test(Index(Key::Ctrl)), _held.test(Index(Key::Shift))});
            _held.set(Index(event.key));
            break;
        case InputEventType::KeyUp:
            if (_held.test(Index(event.key))) _up.set(Index(event.key));
            _held.reset(Index(event.key));
            break;
        case InputEventType::Text:
            _typing.push_back({event, false, false});
            break;
        case InputEventType::Drop:
            _dropped.push_back(event.text);
            break;
        case InputEventType::Quit:
            _quit = true;
            break;
        default:
            _dispatcher.Dispatch(event);
            break;
    }
}

bool Input::GetKey(Key key) {
    return InputSystem::HasCurrent() && InputSystem::Current().GetKey(key);
}
bool Input::GetKeyDown(Key key) {
    return InputSystem::HasCurrent() && InputSystem::Current().GetKeyDown(key);
}
bool Input::GetKeyUp(Key key) {
    return InputSystem::HasCurrent() && InputSystem::Current().GetKeyUp(key);
}
bool Input::GetBackKeyDown() {
    return InputSystem::HasCurrent() && InputSystem::Current().GetBackKeyDown();
}
const TypedInput* Input::Pressed(Key key) {
    return InputSystem::HasCurrent() ? InputSystem::Current().Pressed(key) : nullptr;
}
const std::vector<std::string>& Input::DroppedFiles() {
    // Static, so the returned reference stays valid when there is no system.
    static const std::vector<std::string> none;
    return InputSystem::HasCurrent() ? InputSystem::Current().DroppedFiles() : none;
}

}  // namespace Velmo::Engine
