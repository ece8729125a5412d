// Hands back recorded events at the frames they were recorded in, counted from the frame the
// replay started, so a session plays again exactly on the same frame steps.
#pragma once

#include "engine/input/InputLog.h"

#include <vector>

namespace Velmo::Engine {

class InputReplayer {
public:
    explicit InputReplayer(std::vector<RecordedInput> inputs) : _inputs(std::move(inputs)) {}

    // The events of `frame` and of any earlier frame not yet taken, in recorded order.
    std::vector<InputEvent> TakeDue(std::int64_t frame);
    bool IsFinished() const { return _next >= _inputs.size(); }

private:
    std::vector<RecordedInput> _inputs;
    std::size_t _next = 0;
};

}  // namespace Velmo::Engine
