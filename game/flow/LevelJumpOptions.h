// The developer's level jump, as the debug console edits it: writing a target level also raises
// the flag that asks the game to jump there.
#pragma once

class LevelJumpOptions {
public:
    // A progression: 0 is the first level.
    int TargetLevel() const { return _targetLevel; }
    void SetTargetLevel(int level) {
        _targetLevel = level;
        changeLevel = true;
    }

    bool changeLevel = false;

private:
    int _targetLevel = 0;
};
