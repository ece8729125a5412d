/*
 * Stores whole paths in a list, and undo and redo only move an index through it.
 */
#include "features/board/PathHistory.h"

void PathHistory::Reset(const Path& current) {
    _states.assign(1, current);
    _position = 0;
}

bool PathHistory::Record(const Path& current) {
    if (!Differs(current)) return false;
    if (_states.empty()) {
        Reset(current);
        return true;
    }
    // With A, B, C stored and B reached, recording D leaves A, B, D with D reached.
    _states.resize(_position + 1);
    _states.push_back(current);
    ++_position;
    return true;
}

const PathHistory::Path& PathHistory::Undo() {
    return _states[--_position];
}

const PathHistory::Path& PathHistory::Redo() {
    return _states[++_position];
}
