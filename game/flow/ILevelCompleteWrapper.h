// Where the board reports a full path.
#pragma once

struct ILevelCompleteWrapper {
    virtual ~ILevelCompleteWrapper() = default;
    virtual void Complete() = 0;
};
