/*
 * Plays a component's music through the real mixer and judges it by the recorded output. The music
 * is a one second sound at 0.25 in its first half and 0.5 in its second, so the level tells the
 * position. The resource starts out unloaded, and each test chooses whether finishLoading comes
 * before or after the component is added.
 */
#include "sound/BackgroundMusicComponent.h"

#include "engine/resource/MP3Resource.h"
#include "sound/SoundTest.h"

namespace dve::test {
namespace {

using namespace testing;

class BackgroundMusicTest : public SoundTest {
protected:
    BackgroundMusicTest() { player->music = makeRef<MP3Resource>(); }

    void finishLoading() { player->music->initialize(twoHalves()); }
    void add() { entity->addComponent(player, "Music"); }

    Ref<IEntity> entity = newEntity();
    Ref<BackgroundMusicComponent> player = makeRef<BackgroundMusicComponent>();
};

TEST_F(BackgroundMusicTest, LoopsFromItsAdditionUntilItsRemoval)
{
    finishLoading();
    add();
    // The time covers two and a half passes, so a gap at the loop point would show as a zero.
    EXPECT_THAT(listen(2500), Each(Gt(0.0F)));
    entity->destroy();
    EXPECT_EQ(levels().first, 0);
    EXPECT_EQ(soundsIn("music"), 0U);
}

TEST_F(BackgroundMusicTest, ResumesAfterAPauseAndStartsOverAfterAnyStop)
{
    finishLoading();
    player->autoStart = false;
    add();
    EXPECT_EQ(levels().first, 0);
    player->play();

    const std::pair<std::function<void()>, float> interruptions[] = {
        {[&] { player->pause(); }, 0.5}, {[&] { player->stop(); }, 0.25}, {[&] { mixer.stopAll(); }, 0.25}};
    for (const auto& [interrupt, level] : interruptions) {
        frame(600);
        interrupt();
        ticks();
        EXPECT_EQ(levels().first, 0);
        player->play();
        // A second call while playing must not add another sound.
        player->play();
        EXPECT_EQ(levels().first, level);
        EXPECT_EQ(soundsIn("music"), 1U);
        // Having resumed near 600 ms, 400 ms more wraps into the next pass. The next round's 600
        // ms then ends in the louder half, so a resume in place of a restart would give 0.5.
        frame(level == 0.5 ? 400 : 0);
    }
}

TEST_F(BackgroundMusicTest, WaitsForRoomInTheMixer)
{
    // Six silent sounds take all the room, so whatever is heard is the music, which starts from
    // its beginning once they have ended.
    for (int count = 0; count < 6; ++count)
        mixer.play(steadySound(100, 0));
    finishLoading();
    add();
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(levels().first, 0);
    ticks(4);
    EXPECT_EQ(levels().first, 0.25);
}

TEST_F(BackgroundMusicTest, UnloadedMusicIsAwaitedOnlyWhenThereIsAnAddressToo)
{
    add();
    EXPECT_FALSE(player->playing());

    player->musicUrl = "unused.mp3";
    player->start();
    ticks();
    finishLoading();
    ticks();
    EXPECT_EQ(levels().first, 0.25);
}

TEST_F(BackgroundMusicTest, StreamsTheAddressWhenThereIsNoMusic)
{
    assets.serve("theme.wav", wavFile(steadySamples(30)));
    player->music = nullptr;
    player->musicUrl = "theme.wav";
    add();
    frame();
    // The file lasts 30 ms, so 100 ms of steady sound shows that the stream loops.
    EXPECT_THAT(listen(100), Each(0.5F));
}

} // namespace
} // namespace dve::test
