// The logged player's progression, replayed to every subscriber. A value pushed with Progress is
// written to the player (which saves it) and then published; one pushed before the stream's
// first subscriber, or before any player is logged, is lost.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/RepeatableStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"

namespace Velmo::Common::User {

class UserProgressStream final : public Rx::RepeatableStream<int, IUserProgressStream> {
public:
    using Interfaces = DI::Interfaces<IUserProgressStream>;

    // `disposable` is the context's unnamed composite, which holds the replay's connection.
    void Init(IUserLoggedStream& userLoggedStream, Rx::CompositeDisposable& disposable);
    void Progress(int progression) override;

private:
    Rx::Subject<int> _subject;
};

}  // namespace Velmo::Common::User
