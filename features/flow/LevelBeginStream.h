// One value per counted entry into the board view: each entry adds one to the stored tries
// ("ltk"); coming back from a popup or a rewarded video is not a new begin.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "game/flow/ILevelBeginStream.h"

namespace Velmo::ViewManager {
class IViewChangedStream;
}
struct ILevelInitializedStream;

class LevelBeginStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::LevelDesign::LevelStartData, ILevelBeginStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<ILevelBeginStream>;

    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
              ILevelInitializedStream& levelInitializedStream);
};
