// The completed level, once per Complete(): a normal level first clears the hints used, resets
// the tries and advances (and saves) the progression, before any subscriber sees it.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelCompleteWrapper.h"

namespace Velmo::Common::User {
class IUserLoggedStream;
class IUserProgressStream;
}  // namespace Velmo::Common::User

struct ILevelInitializedStream;

class LevelCompleteStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::LevelDesign::LevelStartData,
                                             ILevelCompleteStream>,
      public ILevelCompleteWrapper {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<ILevelCompleteStream, ILevelCompleteWrapper>;

    void Init(ILevelInitializedStream& levelInitializedStream,
              Velmo::Common::User::IUserProgressStream& userProgress,
              Velmo::Common::User::IUserLoggedStream& userLoggedStream);
    void Complete() override { _subject.OnNext(Velmo::Common::Rx::unit); }

private:
    Velmo::Common::Rx::Subject<Velmo::Common::Rx::Unit> _subject;
};
