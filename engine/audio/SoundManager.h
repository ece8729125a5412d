// The one effect pool of the run: a few effect players that take clips in turn, one music player
// and the switch the sound preference turns. The first manager to wake is the one every caller
// finds; a later one is refused. Main thread only.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Velmo::Engine {

class AudioSource;

class SoundManager : public Component {
public:
    // Its size is how many effects can sound at once.
    std::vector<AudioSource*> efxSource;
    AudioSource* musicSource = nullptr;

    // The stored manager as a T; null before one woke. Throws std::bad_cast for another type.
    template <typename T>
    static T* GetInstance() {
        if (Stored() == nullptr) return nullptr;
        return &dynamic_cast<T&>(*Stored());
    }

    // On the first idle effect player; dropped with a warning when all are busy.
    void PlaySingle(const std::string& clip);
    void PlayMusic(const std::string& clip);

    // Off in a new manager until the sound preference says otherwise.
    bool Available() const { return _available; }
    void SetAvailable(bool available) { _available = available; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static SoundManager*& Stored();

    bool _available = false;
    // Effects dropped since the pool was last found busy; the first one is logged.
    int _droppedWhileBusy = 0;
};

}  // namespace Velmo::Engine
