/*
 * Checks the mixer by the samples that reach the output and by the number of handles a category
 * still holds. Volume, mute and pan changes are heard only after a tick, which is why tests call
 * ticks or listen for a frame before they judge. Steady sounds make the expected level simple
 * arithmetic, and sounds with two halves reveal the position.
 */
#include "engine/resource/MP3Resource.h"
#include "sound/SoundTest.h"

namespace dve::test {
namespace {

using namespace testing;
using SoundManagerTest = SoundTest;

TEST_F(SoundManagerTest, HandleCategoryAndRootAreMixedAtTheNextTickEvenWhilePaused)
{
    loop().setTimeScale(0);
    const auto handle = mixer.play(steadySound(5000));
    // The steps build on each other, starting from a level of 0.5. Root 0.5, category 0.5 and
    // handle 2 give 0.25. The category transform then replaces its volume by 1 and adds a pan of
    // 0.5, which halves the left side only. A transform set on the handle is overwritten by the
    // next mix.
    const std::pair<std::function<void()>, Levels> steps[] = {
        {[&] { mixer.setVolume(0.5); }, {0.25, 0.25}},
        {[&] { mixer.setCategoryVolume("sfx", 0.5); }, {0.125, 0.125}},
        {[&] { handle->setVolume(2); }, {0.25, 0.25}},
        {[&] { mixer.setCategoryMuted("music", true); }, {0.25, 0.25}},
        {[&] { mixer.setCategoryMuted("sfx", true); }, {0, 0}},
        {[&] { mixer.setCategoryMuted("sfx", false); }, {0.25, 0.25}},
        {[&] {
             mixer.setCategoryTransform("sfx", {1, 0.5});
         },
         {0.25, 0.5}},
        {[&] {
             handle->setTransform({0, 0});
         },
         {0.25, 0.5}},
        {[&] { handle->setPan(0.75); }, {0, 0.5}},
        {[&] { mixer.setMuted(true); }, {0, 0}},
    };
    for (const auto& [change, expected] : steps) {
        change();
        ticks();
        EXPECT_EQ(levels(), expected);
    }
    // The pans of category and handle add up, 0.5 + 0.75, and the sum is kept unclamped although
    // the left side stops at 0.
    EXPECT_EQ(handle->transform().pan, 1.25);
}

TEST_F(SoundManagerTest, AMutedGameLetsNoSampleThroughOnStartResumeOrLoop)
{
    assets.serve("beep.wav", wavFile(steadySamples(500)));
    mixer.setMuted(true);
    const auto handle = mixer.play(steadySound(20), "sfx", 0, 100);
    mixer.stream("beep.wav");
    for (int round = 0; round < 10; ++round) {
        // Frames of 15 ms against a sound of 20 ms put loop points inside the recordings, besides
        // the start and the resumes.
        EXPECT_THAT(listen(15), Each(0.0F));
        handle->pause();
        handle->resume();
    }
    // Both channels are still running, so the silence comes from muting and not from sounds that
    // ended.
    EXPECT_EQ(audio.playingChannels(), 2);
}

TEST_F(SoundManagerTest, LoopsPlayWithoutAGapAndThenFreeTheirSlot)
{
    // A loop count of 0 plays once, just like 1.
    for (const auto& [loopCount, passes] : {std::pair(0, 1), {1, 1}, {3, 3}}) {
        const auto handle = mixer.play(steadySound(100), "sfx", 0, loopCount);
        std::vector<float> heard;
        for (int round = 0; round < 25; ++round)
            std::ranges::copy(listen(16), std::back_inserter(heard));

        // Two channels of 4410 samples make 100 ms, so three passes give 26460 values. The first
        // zero at that index rules out a gap, and the equal count rules out sound after it.
        const std::ptrdiff_t length = 2 * 4410 * passes;
        EXPECT_EQ(std::ranges::find(heard, 0.0F) - heard.begin(), length);
        EXPECT_EQ(std::ranges::count(heard, 0.5F), length);
        EXPECT_FALSE(handle->isPlaying());
        EXPECT_EQ(soundsIn("sfx"), 0U);
    }
}

TEST_F(SoundManagerTest, APausedSoundResumesAtItsPositionWithItsRemainingPasses)
{
    // Starting at 900 ms, the first pass has 100 ms left and the second begins at 0. After 700 ms
    // the position is 600 ms, so 400 ms of the louder half remain.
    const auto handle = mixer.play(twoHalves(), "sfx", 0, 2, 900);
    frame(700);
    handle->pause();
    EXPECT_THAT(listen(1000), Each(0.0F));
    handle->resume();
    EXPECT_THAT(listen(400), Each(0.5F));
    EXPECT_EQ(soundsIn("sfx"), 0U);

    // Resuming a finished sound must not start it again.
    handle->resume();
    EXPECT_THAT(listen(10), Each(0.0F));
}

TEST_F(SoundManagerTest, SixSoundsAreAdmittedCountingPausedOnesButStreamsAlways)
{
    const auto sound = steadySound(1000, 0.125);
    assets.serve("silence.wav", wavFile(steadySamples(1000, 0)));
    // The paused sound still takes one of the six places, so only five more are admitted.
    mixer.play(sound, "music")->pause();
    for (int count = 0; count < 5; ++count)
        EXPECT_TRUE(mixer.play(sound));
    EXPECT_FALSE(mixer.play(sound));
    EXPECT_TRUE(mixer.stream("silence.wav", "music"));
    // Five sounds of 0.125 are heard; the stream is silent and the first sound is paused.
    EXPECT_EQ(levels().first, 0.625);

    mixer.stopCategorySounds("sfx");
    EXPECT_EQ(levels().first, 0);
    EXPECT_EQ(soundsIn("music"), 2U);
    mixer.stopAll();
    EXPECT_EQ(soundsIn("music"), 0U);
}

TEST_F(SoundManagerTest, ANameIsLoadedFirstAndPlaysAtOnceFromThenOn)
{
    assets.serve("tone.mp3", toneMp3());
    // The first call only begins the load and has no handle to give. The sound starts later with
    // the category and pan of that call.
    EXPECT_FALSE(mixer.play("tone.mp3", "music", -1));
    frame();
    const std::vector<float> heard = listen(50);
    EXPECT_NEAR(std::ranges::max(heard), 0.5, 0.05);
    // Samples alternate left and right, so an odd index is on the right, which a pan of -1 leaves
    // silent.
    EXPECT_EQ(heard[2001], 0);
    EXPECT_EQ(soundsIn("music"), 1U);
    EXPECT_TRUE(mixer.play("tone.mp3"));
    EXPECT_THAT([&] { mixer.play(3); }, ThrowsMessage<Error>(HasSubstr("unexpected type")));
}

TEST_F(SoundManagerTest, ASoundThatCannotStartHoldsNoSlot)
{
    EXPECT_FALSE(mixer.play(makeRef<MP3Resource>()));
    // A stream gives its handle at once, because the failure only shows during the next frame.
    const auto stream = mixer.stream("absent.mp3", "sfx", 0, 1000);
    frame();

    EXPECT_FALSE(stream->isPlaying());
    EXPECT_EQ(soundsIn("sfx"), 0U);
    expectProblems("resume - Error starting sound playback: ",
                   "_handleStreamFailure - Error streaming sound: ");
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(SoundManagerTest, AnUnknownCategoryTakesNoChangeAndItsSoundsMixWithoutIt)
{
    mixer.removeCategory("sfx");
    mixer.setCategoryMuted("sfx", true);
    mixer.setCategoryVolume("sfx", 0.25);
    EXPECT_FALSE(mixer.getCategoryMuted("sfx"));
    // An unknown category reads as unmuted and at full volume, whatever was set.
    EXPECT_EQ(mixer.getCategoryVolume("sfx"), 1);
    mixer.play(steadySound(100));
    EXPECT_EQ(levels().first, 0.5);
}

} // namespace
} // namespace dve::test
