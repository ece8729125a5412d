// One value per counted entry into the board view: each entry adds one to the stored tries
// ("ltk"); coming back from a popup or a rewarded video is not a new begin. The value is the level
// the entry plays: the end of a level's sequence shows the board before it builds the next level,
// so an entry while the latest level stands completed is the begin of the level built next.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "game/flow/ILevelBeginStream.h"

namespace Velmo::ViewManager {
class IViewChangedStream;
}
struct ILevelInitializedStream;
struct ILevelCompleteStream;

class LevelBeginStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::LevelDesign::LevelStartData, ILevelBeginStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<ILevelBeginStream>;

    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
              ILevelInitializedStream& levelInitializedStream, ILevelCompleteStream& levelCompleteStream);
};
