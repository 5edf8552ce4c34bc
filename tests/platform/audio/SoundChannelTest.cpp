/*
 * Checks how playing channels are mixed, timed, repeated and completed. Up to the device tests,
 * the frame's milliseconds drive playback and listen() returns the samples mixed meanwhile, left
 * and right alternating. The later tests install the real output, where a device's own pace or,
 * without one, the clock takes over. Steady sounds have the level 0.5 unless a test gives another,
 * so expected samples follow by simple arithmetic.
 */
#include "platform/audio/SoundChannel.h"

#include "foundation/Scope.h"
#include "platform/audio/DeviceAudioOutput.h"
#include "support/PlatformTest.h"
#include "support/SoundFiles.h"

namespace dve::test {

using namespace testing;

namespace {

class SoundChannelTest : public PlatformTest {
protected:
    std::vector<float> listen(double milliseconds)
    {
        audio.startRecording();
        frame(milliseconds);
        return audio.takeRecording();
    }

    // Returns the channel it is given, so it can wrap a play() call. The listener is attached only
    // after play() has returned, so a completion raised inside play() would go uncounted.
    Ref<SoundChannel> counted(Ref<SoundChannel> channel)
    {
        channel->completed.add([this] { ++completions; });
        return channel;
    }

    int completions = 0;
};

} // namespace

TEST_F(SoundChannelTest, VolumeAndPanShapeTheSamples)
{
    // Pan weakens the opposite side only: volume 0.5 and pan 0.5 give 0.5 * 0.5 * 0.5 = 0.125 left
    // and 0.25 right. Pan is held to -1, the output to 1, a NaN volume is silent and a NaN pan is
    // central.
    const std::tuple<SoundTransform, float, float> cases[] = {
        {{1, 0}, 0.5, 0.5},    {{0.5, 0.5}, 0.125, 0.25}, {{1, -1.25}, 0.5, 0},
        {{infinity, 0}, 1, 1}, {{notANumber, 0}, 0, 0},   {{1, notANumber}, 0.5, 0.5}};
    const auto channel = steadySound(1000)->play();
    for (const auto& [transform, left, right] : cases) {
        channel->setTransform(transform);
        const std::vector<float> heard = listen(10);
        EXPECT_EQ(std::pair(heard[0], heard[1]), std::pair(left, right));
    }
}

TEST_F(SoundChannelTest, ChannelsAddUpAndOtherRatesAreResampled)
{
    steadySound(100, 0.25)->play();
    // At half the output rate, each source frame covers two. The step from 0 to 8192 / 32768 =
    // 0.25 passes through 0.125, and the last frame is held once before the sound ends.
    makeRef<Sound>(SoundSamples{.rate = 22050, .channels = 2, .samples = {0, 0, 8192, -8192}})->play();
    std::vector<float> heard = listen(1);
    heard.resize(10);
    EXPECT_THAT(heard, ElementsAre(0.25, 0.25, 0.375, 0.125, 0.5, 0, 0.5, 0, 0.25, 0.25));
}

TEST_F(SoundChannelTest, RepeatsFollowWithoutAGapAndOnlyTheFirstPassHasTheOffset)
{
    // The first pass has 40 ms left and two full ones follow, 240 ms in all. After 70 ms the
    // second pass is at 30, and another 170 ms end the sound exactly.
    const auto channel = counted(steadySound(100)->play(60, {}, 2));
    EXPECT_THAT(listen(70), Each(0.5F));
    EXPECT_DOUBLE_EQ(channel->position(), 30);
    EXPECT_EQ(channel->repeatsLeft(), 1);
    EXPECT_EQ(completions, 0);

    EXPECT_THAT(listen(170), Each(0.5F));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(listen(10), Each(0.0F));
}

TEST_F(SoundChannelTest, TimeIsKeptWithoutRecordingAndAStoppedChannelNeverCompletes)
{
    const auto sound = steadySound(100);
    const auto looping = counted(sound->play(0, {}, 5));
    counted(sound->play())->stop();
    // An offset beyond the end is accepted, but completion waits for the next frame.
    counted(sound->play(infinity));
    EXPECT_EQ(completions, 0);

    frame(350);
    // 350 ms are three passes and 50 ms of the fourth, which leaves 5 - 3 = 2 repeats. The single
    // completion is that of the sound started past its end.
    EXPECT_EQ(std::pair(looping->position(), looping->repeatsLeft()), std::pair(50.0, 2));
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundChannelTest, ChannelsAreLimited)
{
    const auto sound = steadySound(100);
    Ref<SoundChannel> last;
    for (int count = 0; count < AudioOutput::maxChannels; ++count)
        last = sound->play();
    EXPECT_THROW(sound->play(), Error);
    // Stopping frees the place at once, with no frame in between.
    last->stop();
    EXPECT_NO_THROW(sound->play());
}

TEST_F(SoundChannelTest, ASoundPlayedWhileItLoadsIsHeardOnArrivalOrEndsOnFailure)
{
    assets.serve("good.wav", wavFile(steadySamples(100)));
    assets.serve("bad.mp3", "noise");
    std::string error;
    makeRef<Sound>("good.wav", nullptr)->play();
    // Nine repeats are asked for, yet a failed load completes the channel just once.
    counted(makeRef<Sound>("bad.mp3", [&](const std::string& text) { error = text; })->play(0, {}, 9));
    frame();

    EXPECT_THAT(listen(50), Each(0.5F));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(error, HasSubstr("bad.mp3"));
    EXPECT_THAT(takeReports(), ElementsAre(error));
}

TEST_F(SoundChannelTest, ADeviceSetsThePaceAndCompletionComesOnTheMainThread)
{
    // The driver must be chosen before the output is installed, since installing opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runtime::install<AudioOutput, DeviceAudioOutput>();
    const auto channel = counted(steadySound(20)->play());
    // No frame runs here, so only the device can finish the sound. The limit of at least ten
    // seconds keeps a stalled device from hanging the test.
    for (int attempt = 0; attempt < 10'000 && channel->isPlaying(); ++attempt)
        usleep(1000);
    EXPECT_EQ(completions, 0);
    // A frame of no length adds no playing time and merely delivers the completion.
    frame(0);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundChannelTest, WithoutADeviceTheClockSetsThePace)
{
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Runtime::install<AudioOutput, DeviceAudioOutput>();
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("without sound")));
    counted(steadySound(100)->play());
    frame(100);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundChannelTest, WithoutASoundCardNoLibraryAddsALineOfItsOwn)
{
    // The system's own choice of driver, as the game makes it.
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because unsetenv() may invalidate the pointer from getenv(). If the
    // variable was not set, nothing needs restoring.
    const std::optional<std::string> saved = chosen ? std::optional<std::string>(chosen) : std::nullopt;
    unsetenv("SDL_AUDIODRIVER");
    const ScopeExit restoring([&] {
        if (saved)
            setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    });

    // Capturing starts before the install, so that lines which libraries print while looking for a
    // device are caught too.
    testing::internal::CaptureStderr();
    Runtime::install<AudioOutput, DeviceAudioOutput>();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Where there is a sound card, the game plays and says nothing.
    EXPECT_THAT(takeReports(), AnyOf(IsEmpty(), ElementsAre(StartsWith("Playing without sound: "))));
}

} // namespace dve::test
