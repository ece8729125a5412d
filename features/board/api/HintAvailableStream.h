// The board announces here whether hints remain; repeated equal announcements are emitted once.
// No replay: a subscriber that comes late waits for the next board or batch.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "game/board/IHintAvailableStream.h"

class HintAvailableStream final : public Velmo::Common::Rx::SharedStream<bool, IHintAvailableStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IHintAvailableStream>;

    void Init();
    void OnNext(bool isAvailable) { _subject.OnNext(isAvailable); }

private:
    Velmo::Common::Rx::Subject<bool> _subject;
};
