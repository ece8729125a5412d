// Makes the sound manager follow the sound preference: off, no new sound starts and whatever is
// playing falls silent.
#pragma once

#include "core/streams/BaseController.h"

struct IUserUseSoundStream;

class SoundPreferenceController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(IUserUseSoundStream& userUseSound);
    void Initialize() override;

private:
    IUserUseSoundStream* _userUseSound = nullptr;
};
