/*
 * Moves one cursor forward through the recording, relying on ascending frames, so no event is
 * handed out twice.
 */
#include "engine/input/InputReplayer.h"

namespace Velmo::Engine {

std::vector<InputEvent> InputReplayer::TakeDue(std::int64_t frame) {
    std::vector<InputEvent> due;
    while (_next < _inputs.size() && _inputs[_next].frame <= frame) due.push_back(_inputs[_next++].event);
    return due;
}

}  // namespace Velmo::Engine
