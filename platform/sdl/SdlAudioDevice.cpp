/*
 * Plays synthesized clips through SDL. Open starts the audio subsystem and the device, after which
 * SDL calls Fill from its own thread to have the mixer write the next samples. Play finds or makes
 * the clip, takes a free channel and hands out a voice number, which the later calls turn back
 * into a channel through ChannelOf. The mixer is shared by both threads, so the calls that change
 * or query it hold DeviceLock.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include "engine/audio/ToneSynth.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Velmo::Sdl {

using Engine::Log;

namespace {
constexpr int SampleRate = 44100;
// At 44100 samples a second, 1024 samples last about 23 ms.
constexpr Uint16 BufferSamples = 1024;

// Keeps the audio callback out while the channels change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};
}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Made only once the subsystem is up, because the destructor shuts it down again; dropping the
    // pointer is all the cleanup a failed open needs.
    std::shared_ptr<SdlAudioDevice> device(new SdlAudioDevice(SampleRate));
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = BufferSamples;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = device.get();
    // No format changes allowed: SDL converts, so the clips are made in one known format.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->_device == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL opens a device paused, so the callback starts running only here.
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(int sampleRate) : _sampleRate(sampleRate) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing ends the callback before the mixer and the clips it reads are destroyed.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    // SDL holds the device's lock around the callback.
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<SdlAudioDevice*>(self)->_mixer.Mix(
        {samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

// A clip is synthesized on its first request and kept under its name, an unknown name with its
// blip included.
const std::vector<std::int16_t>& SdlAudioDevice::ClipOf(const std::string& name) {
    if (const auto found = _clips.find(name); found != _clips.end()) return found->second;
    Engine::SynthesizedClip made = Engine::ToneSynth::Synthesize(name, _sampleRate);
    if (!made.known && _reported.insert(name).second)
        Log::Warning("no sound is made for the clip '{}'; it plays a plain blip", name);
    return _clips.emplace(name, std::move(made.samples)).first->second;
}

Engine::IAudioDevice::Voice SdlAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    // Fetched before locking, so synthesizing a new clip does not hold up the callback.
    const auto& samples = ClipOf(clip);
    const DeviceLock lock(_device);
    const int channel = _mixer.FreeChannel();
    if (channel < 0) {
        Log::Warning("sound '{}' dropped: every channel is busy", clip);
        return 0;
    }
    _mixer.Play(channel, samples, volume, loop);
    // Numbers count up from 1, which keeps 0 free to mean no voice.
    const Voice voice = _nextVoice++;
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudioDevice::ChannelOf(Voice voice) const {
    // Channels not used yet hold 0 in the table, so a search for 0 would match one of them.
    if (voice == 0) return -1;
    const auto found = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    if (found == _channelVoice.end()) return -1;
    const auto channel = static_cast<int>(found - _channelVoice.begin());
    // An entry outlives its sound until the channel is taken again, so the mixer has the last
    // word. If voice 5 ended on channel 2 and voice 9 took it, 5 is no longer found.
    return _mixer.Playing(channel) ? channel : -1;
}

void SdlAudioDevice::Stop(Voice voice) {
    const DeviceLock lock(_device);
    if (const int channel = ChannelOf(voice); channel >= 0) _mixer.Halt(channel);
}

bool SdlAudioDevice::IsPlaying(Voice voice) const {
    const DeviceLock lock(_device);
    return ChannelOf(voice) >= 0;
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    const DeviceLock lock(_device);
    if (const int channel = ChannelOf(voice); channel >= 0) _mixer.SetVolume(channel, volume);
}

void SdlAudioDevice::SetGlobalVolume(float volume) {
    const DeviceLock lock(_device);
    _mixer.SetMasterVolume(volume);
}

float SdlAudioDevice::GainOf(Voice voice) const {
    const DeviceLock lock(_device);
    const int channel = ChannelOf(voice);
    return channel >= 0 ? _mixer.Gain(channel) : 0.0F;
}

}  // namespace Velmo::Sdl
