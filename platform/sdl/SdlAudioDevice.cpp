/*
 * Plays named clips as SDL2_mixer chunks made on first use and kept until the device closes. Play
 * puts a clip on the lowest idle channel and records a fresh voice number for that channel. Stop,
 * IsPlaying and SetVolume find the channel again through that record, so a voice whose sound has
 * ended or whose channel has been reused is ignored.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include "engine/audio/ToneSynth.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Velmo::Sdl {

using Engine::Log;

namespace {
constexpr int SampleRate = 44100;

// Clamped to 0..1, then scaled to the mixer's 0..128: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}
}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts, so the clips are made in one known format.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        // Read before the subsystem is shut down again, which undoes the first half of Open.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Channels);
    return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(SampleRate));
}

SdlAudioDevice::SdlAudioDevice(int sampleRate) : _sampleRate(sampleRate) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels stop before their chunks are freed; the mixer and the audio subsystem then close in
    // the reverse order of Open.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : _clips) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkOf(const std::string& name) {
    if (const auto found = _clips.find(name); found != _clips.end()) return found->second->chunk;
    Engine::SynthesizedClip made = Engine::ToneSynth::Synthesize(name, _sampleRate);
    if (!made.known && _reported.insert(name).second)
        Log::Warning("no sound is made for the clip '{}'; it plays a plain blip", name);
    auto clip = std::make_unique<Clip>();
    clip->samples = std::move(made.samples);
    // The chunk borrows the samples, which live as long as the clip.
    clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                    static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t)));
    Mix_Chunk* chunk = clip->chunk;
    // The samples stay in the same heap buffer when the clip moves into the map, so the chunk's
    // pointer holds.
    _clips.emplace(name, std::move(clip));
    return chunk;
}

Engine::IAudioDevice::Voice SdlAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    int channel = 0;
    while (channel < Channels && Mix_Playing(channel) != 0) ++channel;
    if (chunk == nullptr || channel == Channels) {
        Log::Warning("sound '{}' dropped: {}", clip,
                     chunk == nullptr ? Mix_GetError() : "every channel is busy");
        return 0;
    }
    // A channel keeps the volume of its previous sound, so the new one is set before playback
    // starts.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("sound '{}' dropped: {}", clip, Mix_GetError());
        return 0;
    }
    const Voice voice = _nextVoice++;
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudioDevice::ChannelOf(Voice voice) const {
    // Idle channels that were never used hold 0 too, so "no voice" must not reach the search.
    if (voice == 0) return -1;
    const auto found = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    if (found == _channelVoice.end()) return -1;
    const auto channel = static_cast<int>(found - _channelVoice.begin());
    // The record outlives the sound, so a match counts only while the channel still plays.
    return Mix_Playing(channel) != 0 ? channel : -1;
}

void SdlAudioDevice::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioDevice::SetGlobalVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume));
}

}  // namespace Velmo::Sdl
