/*
 * Tests the actions that play sounds, make the scene follow a renderer and change a renderer's
 * image, in a scene with recorded audio. Sounds are started by fire() on a trigger, the other
 * actions mostly by a rule that holds while the member on is 1. A file has to be served before the
 * entity that names it is built, and some frames have to pass before it is played.
 */
#include "sound/ISoundManager.h"
#include "support/RulesTest.h"
#include "support/SceneRig.h"
#include "support/SoundFiles.h"

namespace dve::test {
namespace {

using namespace markup;

class MediaActionsTest : public RulesTest, public SceneRig {
protected:
    void buildPlayer(std::string_view file)
    {
        buildTrigger(item("PlaySoundAction", fmt::format("<sound filename='{}'/>", file)));
        // Gives the file time to load, so that a test can fire right after this call.
        frames(3);
    }
    // The first take throws away what has been recorded so far, so the answer rests on the samples
    // of one frame. A single sample other than 0 is enough.
    bool isAnythingHeard()
    {
        audio.startRecording();
        audio.takeRecording();
        frame();
        return std::ranges::any_of(audio.takeRecording(), [](float sample) { return sample != 0; });
    }
    // The member on starts at 1, so the rule holds from the beginning and needs no switchOn().
    static Ref<IEntity> spawnWithRule(std::string_view rendererType, std::string_view action)
    {
        return spawn(rendererType, "", pointXml("position", 7, 9),
                     component("DataComponent", "Data", typed("on", "int", "1")) +
                         rule(when("@Data.on", "=", "1"), action));
    }
};

TEST_F(MediaActionsTest, EffectsGoThroughTheMixerAndOutliveTheirEntity)
{
    assets.serve("tone.mp3", toneMp3());
    buildPlayer("tone.mp3");
    for (int press = 0; press < 7; ++press)
        fire();
    subject->destroy();

    std::vector<Ref<ISoundHandle>> playing;
    DVE::soundManager().getSoundHandlesInCategory("sfx", playing);
    // Seven presses leave six sounds in the category, and these go on although the subject is
    // gone.
    EXPECT_EQ(playing.size(), 6U);
    EXPECT_TRUE(isAnythingHeard());
}

TEST_F(MediaActionsTest, AWavFileIsHeardThoughTheMixerIsMuted)
{
    assets.serve("beep.wav", wavFile(steadySamples(200)));
    // The mute is on before the player is built and stays on, so whatever is heard has bypassed
    // it.
    DVE::soundManager().setMuted(true);
    buildPlayer("beep.wav");
    fire();
    EXPECT_TRUE(isAnythingHeard());
}

TEST_F(MediaActionsTest, WhatIsMissingIsLogged)
{
    // The three actions lack different things: a sound, a reference to a renderer, and a reference
    // that leads to a renderer instead of to a Data component.
    buildTrigger(item("PlaySoundAction") + item("TrackEntityAction") +
                 item("TrackEntityAction", field("trackingRendererReference", "@Data")));
    fire();
    expectProblems("Sound resource does not exist", "No tracking renderer", "Tracking failed");
}

TEST_F(MediaActionsTest, ASoundThatFailedIsMissedOnceByEveryActionThatPlaysIt)
{
    const std::string player = item("PlaySoundAction", "<sound filename='gone.mp3'/>");
    buildTrigger(player + player);
    frames(3);
    for (int press = 0; press < 3; ++press)
        fire();
    // Two actions and three presses make six attempts, but the failed load and the missing sound
    // are expected once each.
    expectProblems("line 1, entity Subject: the file gone.mp3 cannot be loaded: Cannot read ",
                   "Sound resource does not exist or is not loaded");
}

TEST_F(MediaActionsTest, TrackingLastsWhileTheRuleHolds)
{
    // Kept as the fixture's subject, so that switchOn(false) below reaches the rule of this
    // entity.
    subject = spawnWithRule("SpriteRendererG2D",
                            item("TrackEntityAction", field("trackingRendererReference", "@Renderer") +
                                                          field("trackByOffset", "false")));
    auto& renderer = componentOf<DisplayObjectRenderer>(subject, "Renderer");
    renderer.setPosition({7, 9});
    scene->setPosition({100, 200});
    ticks();
    EXPECT_EQ(scene->trackObject.get(), &renderer);
    EXPECT_FALSE(scene->trackByOffset);
    // The offset is the position of the scene plus that of the renderer, 100 + 7 and 200 + 9.
    EXPECT_EQ(*scene->trackOffset, Point(107, 209));

    switchOn(false);
    ticks();
    EXPECT_FALSE(scene->trackObject);
}

TEST_F(MediaActionsTest, OnlyARendererOfAFileGetsAnotherImage)
{
    // The image is provided before the renderers are spawned, because their rules hold at once.
    provideImage("next.png", makeRef<BitmapData>(2, 2));
    const std::string change = item("ChangeImageAction", field("rendererComponentRef", "@Renderer") +
                                                             field("resourceFileName", "next.png"));
    const auto sprite = spawnWithRule("SpriteRendererG2D", change);
    spawnWithRule("SpriteSheetRendererG2D", change);
    ticks(3);
    EXPECT_EQ(get(sprite, "@Renderer.resource.filename"), Value("next.png"));
}

} // namespace
} // namespace dve::test
