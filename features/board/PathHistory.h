// The player's paths on one board, as the path rules left them after each step (a drag, a run of
// key moves, a restart, a hint), with the position undo and redo have reached. A step recorded
// after an undo drops the steps that could have been redone.
#pragma once

#include <cstddef>
#include <vector>

class CellBehaviour;

class PathHistory {
public:
    using Path = std::vector<CellBehaviour*>;

    // Forgets every step: `current` is the only state, with nothing to undo or redo.
    void Reset(const Path& current);
    // Adds `current` as a step when it differs from the state reached; false when it does not.
    bool Record(const Path& current);
    bool Differs(const Path& current) const { return _states.empty() || current != _states[_position]; }

    bool CanUndo() const { return _position > 0; }
    bool CanRedo() const { return _position + 1 < _states.size(); }
    // The state before the one reached; call only when CanUndo / CanRedo.
    const Path& Undo();
    const Path& Redo();

private:
    std::vector<Path> _states;
    std::size_t _position = 0;
};
