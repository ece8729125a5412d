// Test helper: an observer that records what a stream delivered, readable after the stream let
// go of it. Usage: Recorder<int> seen; source.Subscribe(seen.AsObserver()); seen.Values() ...
#pragma once

#include "core/rx/diagnostics/ToText.h"
#include "core/rx/observable/Observer.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Velmo::Common::Rx::Testing {

template <typename T>
class Recorder {
public:
    Observer<T> AsObserver() const {
        auto state = _state;
        return Observer<T>([state](const T& value) { state->values.push_back(value); },
                           [state](std::exception_ptr error) { state->error = error; },
                           [state] { state->completed = true; });
    }

    const std::vector<T>& Values() const { return _state->values; }
    bool Completed() const { return _state->completed; }
    bool Failed() const { return _state->error != nullptr; }
    std::exception_ptr Error() const { return _state->error; }
    std::string ErrorMessage() const { return ErrorText(_state->error); }
    // Neither completed nor failed.
    bool Open() const { return !Completed() && !Failed(); }
    void Clear() { _state->values.clear(); }

private:
    struct State {
        std::vector<T> values;
        std::exception_ptr error;
        bool completed = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Velmo::Common::Rx::Testing
