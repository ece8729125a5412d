/*
 * Checks the synthesized clips as raw 16-bit samples: loud enough to hear, near silence at both
 * ends, under a second long and different from each other. Clips are made by name at a given
 * sample rate, and an unknown name still yields a sound but is marked as not known. The last two
 * tests look beyond single clips, at how long the recording device keeps one playing and at how
 * three of them add up.
 */
#include "engine/audio/ToneSynth.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

using namespace Velmo::Engine;

namespace {
constexpr int Rate = 44100;

// Largest distance from zero, or 0 for an empty clip. Samples are widened to int first, since
// 32768 does not fit in 16 bits.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const auto sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}
}  // namespace

TEST(ToneSynth, EverySoundEventOfTheGameHasAShortAudibleClickFreeClip) {
    const std::vector<std::string> events{
        "buttonOk",           "buttonPlay",      "buttonSettings", "buttonHints",     "buttonBack",
        "newScaneryUnlocked", "boardApparition", "reward",         "titleApparition", "levelFinished",
        "gameSelection",      "gameDeselection", "gaugeComplete"};
    // Holds whole clips, so two events with identical samples collapse into one entry and the size
    // check below fails.
    std::set<std::vector<std::int16_t>> distinct;
    for (const auto& name : events) {
        const SynthesizedClip clip = ToneSynth::Synthesize(name, Rate);
        EXPECT_TRUE(clip.known) << name;
        // More than 10 ms of sound, which is 441 samples at this rate.
        EXPECT_GT(clip.samples.size(), static_cast<std::size_t>(Rate / 100)) << name;
        EXPECT_LT(clip.samples.size(), static_cast<std::size_t>(Rate)) << name << " lasts under a second";
        EXPECT_GT(Peak(clip.samples), 8000) << name;
        // A jump from silence to a large first sample, or from a large last one back to silence,
        // is heard as a click.
        EXPECT_LT(std::abs(clip.samples.front()), 200) << name << " starts softly";
        EXPECT_LT(std::abs(clip.samples.back()), 200) << name << " ends softly";
        distinct.insert(clip.samples);
    }
    EXPECT_EQ(distinct.size(), events.size()) << "each event sounds different";
    // The counts must match, so a new known clip has to be added to the list above as well.
    EXPECT_EQ(ToneSynth::KnownClips().size(), events.size());
}

TEST(ToneSynth, ClipsAreTheSameEveryTime) {
    for (const auto name : {"gaugeComplete", "somethingElse"})
        EXPECT_EQ(ToneSynth::Synthesize(name, Rate).samples, ToneSynth::Synthesize(name, Rate).samples)
            << name;
}

TEST(ToneSynth, AnUnknownNameGetsAnAudibleBlip) {
    const SynthesizedClip clip = ToneSynth::Synthesize("doorCreak", Rate);
    EXPECT_FALSE(clip.known);
    EXPECT_GT(Peak(clip.samples), 8000);
}

TEST(ToneSynth, LengthFollowsTheSampleRate) {
    const auto slow = ToneSynth::Synthesize("buttonOk", 22050).samples.size();
    const auto fast = ToneSynth::Synthesize("buttonOk", 44100).samples.size();
    EXPECT_NEAR(static_cast<double>(fast), 2.0 * static_cast<double>(slow), 2);
}

TEST(ToneSynth, TheRecordingDeviceHoldsAClipForAsLongAsItsSoundLasts) {
    FrameLoop loop;
    NullAudioDevice device;
    const auto samples = ToneSynth::Synthesize("levelFinished", Rate).samples.size();
    const auto lasts = std::chrono::microseconds(static_cast<long>(samples * 1'000'000 / Rate));
    const auto voice = device.Play("levelFinished", 1, false);
    // Stops 5 ms before the end, where the clip must still be playing. The next 10 ms carry it 5
    // ms past the end.
    loop.Advance(lasts - std::chrono::milliseconds(5), std::chrono::milliseconds(5));
    EXPECT_TRUE(device.IsPlaying(voice));
    loop.Advance(std::chrono::milliseconds(10), std::chrono::milliseconds(5));
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_FALSE(ToneSynth::Length("no such clip").has_value());
}

TEST(ToneSynth, TheLastStepTheFinishedLevelAndARewardSoundingAtOnceDoNotClip) {
    std::vector<int> mix;
    for (const char* name : {"gameSelection", "levelFinished", "reward"}) {
        const auto samples = ToneSynth::Synthesize(name, Rate).samples;
        // Grows the mix to the longest clip so far. New places start at 0 and earlier sums are
        // kept.
        mix.resize(std::max(mix.size(), samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i];
    }
    const int peak = std::abs(
        *std::max_element(mix.begin(), mix.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
    // The sums are kept in int, so a mix too loud for 16 bits shows up here as a large peak and
    // does not wrap round.
    EXPECT_LT(peak, 32767);
}
