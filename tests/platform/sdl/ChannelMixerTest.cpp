/*
 * Plays short sample clips on the mixer's channels and compares the mixed buffer, sample by
 * sample, with sums worked out by hand. Further tests look at which channel is free, at the gain a
 * channel reports, and at a buffer much longer than the clips.
 */
#include "platform/sdl/ChannelMixer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Velmo::Sdl::ChannelMixer;
using Samples = std::vector<std::int16_t>;

namespace {

struct Voice {
    Samples clip;
    float volume = 1;
    bool loop = false;
};

struct Case {
    const char* name;
    std::vector<Voice> voices;
    float master;
    // Channel halted before mixing. Presence is what counts, so 0 halts the first channel while an
    // empty value halts none.
    std::optional<int> halted;
    // Its length also decides how many samples are mixed, so trailing zeros check the silence
    // after a clip's end.
    Samples mixed;
};

}  // namespace

TEST(ChannelMixer, SumsTheChannelsAtTheirVolumesAndClampsTheSum) {
    // Half volume gives 1000 * 0.5 + 100 = 600. With master 0.5, 30000 + 30000 = 60000 becomes
    // 30000; clamping to 32767 first would leave about 16383.
    const Case cases[] = {
        {"one clip, then silence", {{{1000, -1000, 2000}}}, 1, {}, {1000, -1000, 2000, 0, 0}},
        {"two clips overlapping", {{{1000, -1000, 2000}}, {{500, 500}}}, 1, {}, {1500, -500, 2000, 0}},
        {"clamped high and low", {{{30000, -30000}}, {{30000, -30000}}}, 1, {}, {32767, -32768}},
        {"volume 0", {{{1000, 2000}, 0}}, 1, {}, {0, 0}},
        {"a channel at half volume", {{{1000, -2000}, 0.5F}, {{100, 100}}}, 1, {}, {600, -900}},
        {"master volume over the sum", {{{1000, -2000}}, {{1000, 0}}}, 0.25F, {}, {500, -500}},
        {"master volume before the clamp", {{{30000}}, {{30000}}}, 0.5F, {}, {30000}},
        {"a halted channel", {{{1000, 1000}}, {{7, 7}}}, 1, 0, {7, 7}},
        {"a loop starts over", {{{1, 2}, 1, true}}, 1, {}, {1, 2, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        ChannelMixer mixer(4);
        mixer.SetMasterVolume(c.master);
        for (int channel = 0; channel < static_cast<int>(c.voices.size()); ++channel) {
            const Voice& voice = c.voices[static_cast<std::size_t>(channel)];
            mixer.Play(channel, voice.clip, voice.volume, voice.loop);
        }
        if (c.halted) mixer.Halt(*c.halted);
        // The filler 12345 shows whether Mix overwrites each sample, silent ones included, rather
        // than adding to it.
        Samples out(c.mixed.size(), 12345);
        mixer.Mix(out);
        EXPECT_EQ(out, c.mixed) << c.name;
    }
}

TEST(ChannelMixer, AClipThatEndsFreesItsChannelAndALoopKeepsIt) {
    const Samples shortClip{1, 2};
    ChannelMixer mixer(2);
    mixer.Play(0, shortClip, 1, false);
    mixer.Play(1, shortClip, 1, true);
    EXPECT_EQ(mixer.FreeChannel(), -1);
    Samples out(2);
    // Two samples are exactly the clip's length, so the one-shot must count as finished without
    // another Mix.
    mixer.Mix(out);
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_TRUE(mixer.Playing(1));
    EXPECT_EQ(mixer.FreeChannel(), 0);
    mixer.Play(0, {}, 1, false);
    EXPECT_FALSE(mixer.Playing(0)) << "an empty clip has nothing to play";
}

TEST(ChannelMixer, VolumesAreClampedAndASilentChannelHasNoGain) {
    const Samples clip{100};
    ChannelMixer mixer(1);
    EXPECT_EQ(mixer.Gain(0), 0.0F);
    mixer.Play(0, clip, 2, true);
    mixer.SetMasterVolume(0.5F);
    // The volume of 2 counts as 1, leaving 1 * 0.5.
    EXPECT_EQ(mixer.Gain(0), 0.5F);
    mixer.SetVolume(0, -1);
    EXPECT_EQ(mixer.Gain(0), 0.0F);
    mixer.SetVolume(0, 0.5F);
    mixer.SetMasterVolume(3);
    EXPECT_EQ(mixer.Gain(0), 0.5F);
}

TEST(ChannelMixer, ABufferOfManyBlocksCarriesEachClipAcrossThem) {
    const Samples loop{1, 2, 3};
    // Ends inside the buffer: sample 299 is 3 + 5 = 8, and sample 300 is the loop's 1 alone.
    const Samples once(300, 5);
    ChannelMixer mixer(2);
    mixer.Play(0, loop, 1, true);
    mixer.Play(1, once, 1, false);
    Samples expected(1000);
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = static_cast<std::int16_t>(loop[i % loop.size()] + (i < once.size() ? 5 : 0));
    Samples out(expected.size());
    mixer.Mix(out);
    EXPECT_EQ(out, expected);
}
