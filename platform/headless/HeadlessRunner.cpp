/*
 * Steps a frame loop without a window and sums up the run. The constructor puts the recording
 * audio device in place, Run steps until the frames are used up or a stop is asked for, and its
 * report is filled from the scheduler, the recording device and the signal flag before Describe
 * turns it into the logged line.
 */
#include "platform/headless/HeadlessRunner.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "platform/headless/StopSignals.h"

#include <fmt/format.h>

namespace Velmo::Headless {

using namespace Velmo::Engine;

HeadlessRunner::HeadlessRunner(const HeadlessSettings& settings)
    : _previousAudio(AudioSystem::DeviceHandle().lock()) {
    // The earlier device is already locked into _previousAudio here, so it stays alive after
    // SetDevice replaces it.
    ScreenInfo info;
    info.width = settings.width;
    info.height = settings.height;
    info.targetFrameRate = Screen::TargetFrameRate();
    Screen::Configure(info);
    AudioSystem::SetDevice(_audio);
}

HeadlessRunner::~HeadlessRunner() {
    // If another device was set in the meantime, it is left in place.
    if (&AudioSystem::Device() == _audio.get()) AudioSystem::SetDevice(_previousAudio);
}

HeadlessReport HeadlessRunner::Run(FrameLoop& loop, InputSystem& input, std::int64_t frames) {
    HeadlessReport report;
    const std::int64_t start = loop.GetScheduler().FrameCount();
    // The stop conditions are tested before each step, so a quit requested beforehand gives a run
    // of 0 frames.
    for (std::int64_t i = 0; i < frames && !input.QuitRequested() && StopSignals::Raised() == 0; ++i)
        loop.Step();
    // A loop that starts at frame 100 and ends at 160 reports 60.
    report.frames = loop.GetScheduler().FrameCount() - start;
    report.engineSeconds = loop.GetScheduler().TimeSeconds();
    report.soundsPlayed = _audio->Played().size();
    report.quitRequested = input.QuitRequested();
    report.stopSignal = StopSignals::Raised();
    Log::Info("{}", Describe(report, *_audio));
    return report;
}

std::string HeadlessRunner::Describe(const HeadlessReport& report, const NullAudioDevice& audio) {
    std::string clips;
    for (const PlayedSound& sound : audio.Played()) clips += (clips.empty() ? "" : ", ") + sound.clip;
    return fmt::format(
        "headless: {} frames, {:.3f} s of engine time, {} sound{} played{}{}{}", report.frames,
        report.engineSeconds, report.soundsPlayed, report.soundsPlayed == 1 ? "" : "s",
        clips.empty() ? "" : " (" + clips + ")", report.quitRequested ? ", quit requested" : "",
        report.stopSignal != 0 ? fmt::format(", stopped by signal {}", report.stopSignal) : "");
}

}  // namespace Velmo::Headless
