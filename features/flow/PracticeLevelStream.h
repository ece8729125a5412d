// Replays of completed main levels: each accepted request becomes the level record marked
// `Practice`, which the level loop plays like any level with its persisted writes switched off.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/levels/GameDesign.h"

namespace Velmo::Common::User {
class IUserProgressStream;
}

class PracticeLevelStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::LevelDesign::LevelStartData,
                                             IPracticeLevelStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPracticeLevelStream>;

    void Init(Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesign&> gameDesign,
              Velmo::Common::User::IUserProgressStream& userProgressStream);
    void Practise(std::int32_t levelIndex) override { _requests.OnNext(levelIndex); }

private:
    Velmo::Common::Rx::Subject<std::int32_t> _requests;
};
