// Keeps the begin stream subscribed for the whole scene, so that every entry into the board view
// is counted in the tries whichever of its consumers are composed.
#pragma once

#include "core/streams/BaseController.h"

struct ILevelBeginStream;

class LevelBeginCountController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(ILevelBeginStream& levelBeginStream) { _levelBeginStream = &levelBeginStream; }
    void Initialize() override;

private:
    ILevelBeginStream* _levelBeginStream = nullptr;
};
