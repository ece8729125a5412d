// The sound preference while no stored one is composed: sound is on.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/feedback/IUserUseSoundStream.h"

class SoundOnStream final : public Velmo::Common::Rx::SimpleStream<bool, IUserUseSoundStream> {
public:
    SoundOnStream();
};
