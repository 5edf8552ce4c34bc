#pragma once

#include "sound/SoundManager.h"
#include "support/EngineTest.h"
#include "support/SoundFiles.h"

namespace dve::test {

/// An engine whose output can be listened to.
class SoundTest : public EngineTest {
protected:
    using Levels = std::pair<float, float>;

    /// Everything heard during one frame of that length.
    std::vector<float> listen(double milliseconds)
    {
        audio.startRecording();
        audio.takeRecording();
        frame(milliseconds);
        return audio.takeRecording();
    }

    /// The next left and right sample. A frame is heard before its ticks run.
    Levels levels()
    {
        const std::vector<float> heard = listen(1);
        return {heard.at(0), heard.at(1)};
    }

    std::size_t soundsIn(const std::string& category) const
    {
        std::vector<Ref<ISoundHandle>> handles;
        mixer.getSoundHandlesInCategory(category, handles);
        return handles.size();
    }

    /// One second whose level is 0.25 in the first half and 0.5 in the second.
    static Ref<Sound> twoHalves()
    {
        SoundSamples sound = steadySamples(1000, 0.5);
        std::fill_n(sound.samples.begin(), sound.samples.size() / 2, 8192);
        return makeRef<Sound>(sound);
    }

    ISoundManager& mixer = DVE::soundManager();
};

} // namespace dve::test
