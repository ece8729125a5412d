// Whether sound is on, read from "ToggleSound" (1 = switched off) anew for every subscriber, then
// following every write of that key.
#pragma once

#include "core/di/Interfaces.h"
#include "game/feedback/IUserUseSoundStream.h"

class UserUseSoundStream final : public IUserUseSoundStream {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IUserUseSoundStream>;

    Velmo::Common::Rx::Disposable Subscribe(Velmo::Common::Rx::Observer<bool> observer) override;
};
