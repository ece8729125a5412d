// Records the events an input system handles, with the frame each was handled in, counted from
// the frame recording started; InputLog writes them out.
#pragma once

#include "engine/input/InputLog.h"

#include <vector>

namespace Velmo::Engine {

class InputRecorder {
public:
    void Record(std::int64_t frame, const InputEvent& event) { _inputs.push_back({frame, event}); }
    const std::vector<RecordedInput>& Inputs() const { return _inputs; }
    std::string Text() const { return FormatInputLog(_inputs); }

private:
    std::vector<RecordedInput> _inputs;
};

}  // namespace Velmo::Engine
