/*
 * Checks how audio sources start, run, pause and end, without listening to any sound. Tests start
 * clips of known length, step the engine frame by frame and then look at the source's state and at
 * the shared play log. Steps last a sixtieth of a second, so the expected frame counts are clip
 * lengths times 60. The log and the global listener pause are shared between sources, and
 * World::Reset empties the log.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioListener.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Time.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class AudioTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the clips and the object below are created in
        // the world it prepares.
        EngineFixture::SetUp();
        jump = &AudioClip::Create("Jump", 0.5f);
        music = &AudioClip::Create("Gameplay", 2.0f);
        GameObject& go = GameObject::Create("AudioManager");
        source = &go.AddComponent<AudioSource>();
    }

    // Frames until the source stops playing (at most `limit`).
    int FramesPlaying(int limit = 1000)
    {
        int frames = 0;
        // The limit ends the loop for a source that never stops, such as a looping one, so a
        // failure shows as a wrong count and not as a hang.
        while (source->isPlaying() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    AudioClip* jump = nullptr;
    AudioClip* music = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, EveryPlayIsRecordedWithSourceClipKindAndVolume)
{
    source->SetClip(music);
    source->SetVolume(0.6f);
    source->SetLoop(true);
    source->Play();
    // Muting comes after Play on purpose: the first log entry must keep the mute state of the
    // moment it was made, and only the second shows the change.
    source->SetMute(true);
    source->PlayOneShot(jump, 0.5f);

    const auto& entries = AudioPlayLog::Entries();
    // An assertion that ends the test, because the lines below index into the entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].source, "AudioManager");
    EXPECT_EQ(entries[0].clip, "Gameplay");
    EXPECT_FALSE(entries[0].oneShot);
    EXPECT_FLOAT_EQ(entries[0].volume, 0.6f);
    EXPECT_TRUE(entries[0].loop);
    EXPECT_FALSE(entries[0].mute);
    EXPECT_EQ(entries[1].clip, "Jump");
    EXPECT_TRUE(entries[1].oneShot);
    // A one-shot is logged with the source volume times its own scale: 0.6 x 0.5 = 0.3.
    EXPECT_FLOAT_EQ(entries[1].volume, 0.3f);
    EXPECT_TRUE(entries[1].mute); // a muted source still plays, unheard

    World::Reset();
    EXPECT_TRUE(AudioPlayLog::Entries().empty());
}

TEST_F(AudioTest, AClipStopsPlayingOnceItsLengthHasPassedInRealTime)
{
    struct Case {
        const char* what;
        float timeScale;
        float pitch;
        int frames;
    };
    // The clip lasts 0.5 s, or 30 frames. Time scale makes no difference, even at 0, while pitch 2
    // plays it in half the time: 15 frames.
    const Case cases[] = {
        {"normal", 1.0f, 1.0f, 30},
        {"time scale 0", 0.0f, 1.0f, 30},
        {"slow motion", 0.25f, 1.0f, 30},
        {"double pitch", 1.0f, 2.0f, 15},
    };
    source->SetClip(jump);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(c.timeScale);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_EQ(FramesPlaying(), c.frames);
        // A clip that ran out leaves the position at the start, so the next pass can call Play
        // again without a Stop.
        EXPECT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioTest, ALoopingClipPlaysOnAndWrapsItsTime)
{
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    Frames(150); // 2.5 s
    EXPECT_TRUE(source->isPlaying());
    // The clip is 2 s long, so 2.5 s of looping leaves the position at 2.5 - 2.0 = 0.5 s.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndTheGlobalPauseHoldsItWhilePlaying)
{
    source->SetClip(music);
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds would be enough to finish the clip, so finding it at 0.5 s afterwards proves
    // that the pause held it.
    Frames(120);
    source->UnPause();
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

    GameObject& ui = GameObject::Create("UiSounds");
    AudioSource& menu = ui.AddComponent<AudioSource>();
    menu.SetClip(music);
    // This source opts out of the global pause and serves as the contrast: it advances 1 s while
    // the other stands still.
    menu.SetIgnoreListenerPause(true);
    menu.Play();
    AudioListener::SetPause(true);
    Frames(60);
    // Under the global pause a source still counts as playing, unlike after its own Pause. Code
    // that waits for isPlaying to turn false will therefore wait through a global pause.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_NEAR(menu.time(), 1.0f, 1e-4f);
    AudioListener::SetPause(false);
    // Held at 0.5 s of 2 s, the clip has 1.5 s left, which is 90 frames.
    EXPECT_EQ(FramesPlaying(), 90);

    World::Reset();
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(AudioTest, OneShotsKeepTheSourcePlayingUntilTheyEnd)
{
    source->PlayOneShot(jump);
    source->PlayOneShot(music, 0.2f);
    // One-shots play beside the source's own clip and do not become it.
    EXPECT_EQ(source->clip(), nullptr);
    // After 1 s the 0.5 s clip is over, but the 2 s one still keeps the source playing; Stop then
    // ends it too.
    Frames(60);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(jump);
    EXPECT_EQ(FramesPlaying(), 30);
    // A null clip logs an error and leaves no entry in the play log, which is why three clips are
    // listed below.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"PlayOneShot was called with a null AudioClip."}));
    EXPECT_EQ(AudioPlayLog::Clips(), (std::vector<std::string>{"Jump", "Gameplay", "Jump"}));
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingStops)
{
    GameObject& go = GameObject::Create("Wind");
    // The object is inactive before the source is added, so the source has not been enabled when
    // Play is called. That call only warns; it neither starts nor logs anything.
    go.SetActive(false);
    AudioSource& wind = go.AddComponent<AudioSource>();
    wind.SetClip(music);
    wind.SetLoop(true);
    wind.Play();
    EXPECT_EQ(log.Messages(LogType::Warning), (std::vector<std::string>{"Can not play a disabled audio source"}));
    EXPECT_TRUE(AudioPlayLog::Entries().empty());

    // Activation starts the clip although the earlier Play was refused: play-on-awake is on
    // without being set here, and the clip was assigned in time.
    go.SetActive(true);
    EXPECT_TRUE(wind.isPlaying());
    EXPECT_EQ(AudioPlayLog::Clips(), (std::vector<std::string>{"Gameplay"}));
    wind.SetEnabled(false);
    EXPECT_FALSE(wind.isPlaying());

    source->SetClip(music);
    source->Play();
    source->SetClip(jump); // another clip cuts the one playing
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
