/*
 * Checks how the audio manager handles saved mute settings, single music and effect sources,
 * volume fades, and a pool of players for track assets. Tests build the manager with Wake, drive
 * it through its public calls, and let Frames or Seconds run the clock when a fade, a loop or a
 * pitch reset depends on time. Results are read from two places: the manager's own sources and
 * pool, and AudioPlayLog, which keeps an entry for a play even when the source is muted. Wake has
 * to come before anything that reads the audio pointer, including the Volume and TrackObjects
 * helpers.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;

namespace {

// Holds the clips the tests share and the manager under test. The lengths matter: music lasts 90 s
// so it cannot end within a test, effects last 0.4 s, and the 3 s wind clip is short enough for a
// test to outlast it and prove looping.
class AudioManagerTest : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        menu = &AudioClip::Create("Menu", 90.0f);
        run = &AudioClip::Create("Run", 90.0f);
        coin = &AudioClip::Create("Coin", 0.4f);
        gem = &AudioClip::Create("Gem", 0.4f);
        wind = &AudioClip::Create("Wind", 3.0f);
    }

    // The manager as the home scene holds it: the music source first, the effect source second.
    AudioManager& Wake()
    {
        GameObject& go = GameObject::Create("AudioManager");
        // The object stays inactive while its parts are added, so the manager wakes only at
        // SetActive(true), when both sources are already there to be found. Added to an active
        // object, it could wake before its setup is complete.
        go.SetActive(false);
        auto& music = go.AddComponent<AudioSource>();
        music.SetPlayOnAwake(false);
        music.SetLoop(true);
        go.AddComponent<AudioSource>().SetPlayOnAwake(false);
        audio = &go.AddComponent<AudioManager>();
        go.SetActive(true);
        return *audio;
    }

    // Registers a new track asset under the given name and fills in only its clips and loop flag.
    // Randomising and pitch keep their defaults unless a test sets them afterwards, and an empty
    // clip list is allowed.
    AudioTrack& Track(const std::string& name, std::vector<AudioClip*> clips, bool loop = false)
    {
        AudioTrack& track = Resources::AddAsset<AudioTrack>(name);
        for (AudioClip* clip : clips) {
            track.clips.emplace_back(clip);
        }
        track.loop = loop;
        return track;
    }

    float Volume() const { return audio->GetMusicVolume(); }
    static std::vector<std::string> Clips() { return AudioPlayLog::Clips(); }
    // Counts the source objects that the manager made for its pool, which are its direct children
    // named TrackSource. A source handed in by a caller sits on another object and is not counted.
    std::size_t TrackObjects() const
    {
        std::size_t count = 0;
        const Transform& own = audio->transform();
        for (int i = 0; i < own.childCount(); ++i) {
            count += own.GetChild(i).gameObject().name() == "TrackSource" ? 1 : 0;
        }
        return count;
    }

    AudioManager* audio = nullptr;
    AudioClip* menu = nullptr;
    AudioClip* run = nullptr;
    AudioClip* coin = nullptr;
    AudioClip* gem = nullptr;
    AudioClip* wind = nullptr;
};

// --- settings ---------------------------------------------------------------------------------

struct SavedSettings {
    bool music;
    bool sound;
};

// Builds the suffix of the generated test name, so it may hold only letters and digits and must
// differ for each case: {true, false} gives MusicOnSoundOff.
std::string SettingsName(const SavedSettings& s)
{
    return std::string("Music") + (s.music ? "On" : "Off") + "Sound" + (s.sound ? "On" : "Off");
}
// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as
// SavedSettings. Without it, a failing case would be printed as raw bytes.
void PrintTo(const SavedSettings& s, std::ostream* os) { *os << SettingsName(s); }

class AudioSettings : public AudioManagerTest, public testing::WithParamInterface<SavedSettings> {};

TEST_P(AudioSettings, WakeMutesEachSourceWhoseSavedSettingIsOff)
{
    PlayerData::SetEnableMusic(GetParam().music);
    PlayerData::SetEnableSound(GetParam().sound);
    // The relaunch separates saving from waking, so the manager must take its settings from
    // storage and not from values left over in memory.
    Relaunch();
    Wake();
    // Mute is the inverse of the setting: a saved false has to give a muted source, while the
    // enable flags below carry the setting unchanged.
    EXPECT_EQ(audio->musicSource->mute(), !GetParam().music);
    EXPECT_EQ(audio->soundSource->mute(), !GetParam().sound);
    EXPECT_EQ(audio->enableMusic, GetParam().music);
    EXPECT_EQ(audio->enableSound, GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(MusicAndSound, AudioSettings,
                         testing::Values(SavedSettings{true, true}, SavedSettings{false, true},
                                         SavedSettings{true, false}, SavedSettings{false, false}),
                         [](const testing::TestParamInfo<SavedSettings>& info) { return SettingsName(info.param); });

TEST_F(AudioManagerTest, FirstLaunchPlaysBothAndSwitchesAreSavedAtOnceWithoutTouchingVibration)
{
    Wake();
    EXPECT_FALSE(audio->musicSource->mute());
    EXPECT_FALSE(audio->soundSource->mute());

    audio->EnableMusic(false);
    EXPECT_TRUE(audio->musicSource->mute());
    EXPECT_FALSE(audio->soundSource->mute());
    audio->EnableSound(false);
    EXPECT_TRUE(audio->soundSource->mute());

    Relaunch();
    // The default of -1 tells a key that was never written from a stored 0, so this passes only if
    // switching off really wrote the value.
    EXPECT_EQ(PlayerPrefs::GetInt("EnableMusic", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("EnableSound", -1), 0);
    // Saving the two audio switches must not write the other settings as a side effect; an absent
    // key still means the player has never chosen.
    EXPECT_FALSE(PlayerPrefs::HasKey("EnableVibration"));
    Wake();
    audio->EnableMusic(true);
    EXPECT_FALSE(audio->musicSource->mute());
    EXPECT_EQ(PlayerPrefs::GetInt("EnableMusic", -1), 1);
}

// --- music and effects ------------------------------------------------------------------------

TEST_F(AudioManagerTest, EffectsCutEachOtherAndStillPlayOnTheMutedSource)
{
    Wake();
    audio->EnableSound(false);
    audio->PlaySound(coin);
    audio->PlaySound(gem);
    EXPECT_EQ(audio->soundSource->clip(), gem);
    EXPECT_TRUE(audio->soundSource->isPlaying());
    // An ASSERT, because the checks below index entry 1 and would read past the end if a muted
    // play were not logged.
    ASSERT_EQ(AudioPlayLog::Entries().size(), 2u);
    // Muting silences the source but does not skip the play. This differs from PlayTrack, which
    // does nothing at all while sound is off.
    EXPECT_TRUE(AudioPlayLog::Entries()[1].mute);
    EXPECT_EQ(AudioPlayLog::Entries()[1].source, "AudioManager");

    audio->StopSound();
    EXPECT_FALSE(audio->soundSource->isPlaying());
}

TEST_F(AudioManagerTest, MusicPlaysFromItsStartAtTheGivenVolumeAndStops)
{
    Wake();
    audio->PlayMusic(menu, 0.6f);
    // Moves playback away from the start, so that a time of 0 after the second call can only come
    // from a restart.
    Seconds(2.0);
    audio->PlayMusic(menu, 0.4f);
    EXPECT_FLOAT_EQ(audio->musicSource->time(), 0.0f);
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    EXPECT_THAT(Clips(), ElementsAre("Menu", "Menu"));
    audio->StopMusic();
    EXPECT_FALSE(audio->musicSource->isPlaying());
}

TEST_F(AudioManagerTest, MusicVolumeIsClampedToZeroToOne)
{
    Wake();
    // Pairs of given and kept volume: one below the range, one inside it that must pass unchanged,
    // and one above it.
    const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.35f, 0.35f}, {1.7f, 1.0f}};
    for (const auto& [given, kept] : cases) {
        audio->SetMusicVolume(given);
        EXPECT_FLOAT_EQ(Volume(), kept) << given;
    }
}

// --- fades ------------------------------------------------------------------------------------

TEST_F(AudioManagerTest, FadeRisesFromThePresentVolumeOverScaledTime)
{
    Wake();
    audio->SetMusicVolume(0.0f);
    // The start volume given is not used: the fade starts where the music is.
    audio->PlayMusicEffect(run, 0.9f, 0.6f, false, 2.0f);
    EXPECT_EQ(audio->musicSource->clip(), run);
    EXPECT_TRUE(audio->musicSource->isPlaying());
    // Still 0 right after the call, although 0.9 was passed as the start volume.
    EXPECT_FLOAT_EQ(Volume(), 0.0f);

    // Sixty frames are 1 s, half of the 2 s fade from 0 to 0.6, which gives 0.3. The next sixty
    // run at time scale 0 and must add nothing.
    Frames(60);
    EXPECT_NEAR(Volume(), 0.3f, 0.01f);
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_NEAR(Volume(), 0.3f, 0.01f);
    Time::SetTimeScale(1.0f);
    // The second half needs 60 more frames; the two extra absorb rounding. The exact comparison
    // then shows that the fade ends on its target, and the 30 frames after it show no overshoot.
    Frames(62);
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    Frames(30);
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
}

TEST_F(AudioManagerTest, FadeOfNoDurationSetsTheTargetInTheCall)
{
    Wake();
    audio->PlayMusic(run, 0.6f);
    // With a duration of 0 the target has to be in place before the call returns, with no frame in
    // between. It also avoids any division by the duration showing up as a bad volume.
    audio->PlayMusicEffect(run, 0.0f, 0.3f, true, 0.0f);
    EXPECT_FLOAT_EQ(Volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->musicSource->time(), 0.0f);
}

TEST_F(AudioManagerTest, SameClipAtOrAboveTheTargetIsLeftAloneUnlessLoweringOrRising)
{
    Wake();
    audio->PlayMusic(run, 0.6f);
    Seconds(1.0);

    // The same clip is already at 0.6 and the target is 0.6, so the call is ignored: no new log
    // entry, and playback carries on from about 1 s.
    audio->PlayMusicEffect(run, 0.0f, 0.6f, false, 2.0f);
    EXPECT_THAT(Clips(), ElementsAre("Run"));
    EXPECT_GT(audio->musicSource->time(), 0.9f);

    // A higher target restarts the clip and fades up from where it is.
    audio->PlayMusicEffect(run, 0.0f, 1.0f, false, 2.0f);
    EXPECT_THAT(Clips(), ElementsAre("Run", "Run"));
    EXPECT_FLOAT_EQ(audio->musicSource->time(), 0.0f);
    // The restart does not reset the volume. The fade goes from 0.6 to 1.0, not from the 0.0
    // passed as the start.
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    Seconds(2.1);
    EXPECT_FLOAT_EQ(Volume(), 1.0f);

    // A decrease always restarts, as the revive screen's fade-out does.
    audio->PlayMusicEffect(run, 0.0f, 0.0f, true, 0.5f);
    EXPECT_THAT(Clips(), ElementsAre("Run", "Run", "Run"));
    // The fade-out from 1.0 lasts 0.5 s, or 30 frames, so 15 frames leave about 0.5. The 17 that
    // follow make 32 and pass the end.
    Frames(15);
    EXPECT_NEAR(Volume(), 0.5f, 0.02f);
    Frames(17);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(AudioManagerTest, ADuckDuringAFadeInHoldsWhileTheGameStandsStill)
{
    Wake();
    audio->SetMusicVolume(0.0f);
    audio->PlayMusicEffect(run, 0.0f, 0.6f, false, 2.0f);
    // Half a second into the rise the volume is near 0.15, so the 0.3 asked for below is above the
    // present volume even though the call is flagged as a decrease.
    Frames(30);
    // The pause menu stops time and ducks the music at once.
    Time::SetTimeScale(0.0f);
    audio->PlayMusicEffect(run, 0.0f, 0.3f, true, 0.0f);
    Frames(120);
    EXPECT_FLOAT_EQ(Volume(), 0.3f);
    Time::SetTimeScale(1.0f);
    // The duck must also end the running fade. If that were merely paused, its remaining 1.5 s
    // would play out here and carry the volume from 0.3 up to 0.6.
    Seconds(3.0);
    EXPECT_FLOAT_EQ(Volume(), 0.3f);
}

// --- pooled tracks ----------------------------------------------------------------------------

TEST_F(AudioManagerTest, EachTrackGetsOnePooledPlayerWithItsOwnSourceObject)
{
    Wake();
    AudioTrack& pickup = Track("Pickup", {coin});
    AudioTrack& loop = Track("WindLoop", {wind}, true);
    audio->PlayTrack(&pickup);
    audio->PlayTrack(&loop);
    // The second play of the same track has to reuse its player: three plays, but two pool entries
    // and two source objects.
    audio->PlayTrack(&pickup);

    // Ids are handed out from 1 in the order of first play, so a track's entry sits at index Id -
    // 1 here.
    EXPECT_EQ(pickup.Id(), 1);
    EXPECT_EQ(loop.Id(), 2);
    ASSERT_EQ(audio->trackSources.size(), 2u);
    EXPECT_EQ(TrackObjects(), 2u);
    const TrackSource& first = audio->trackSources[0];
    // The flag reads the other way round from its name: it is true for a source object the manager
    // made and false for one the caller passed in.
    EXPECT_TRUE(first.isExternalSource);
    EXPECT_FALSE(first.source->loop());
    EXPECT_TRUE(audio->trackSources[1].source->loop());
    EXPECT_THAT(Clips(), ElementsAre("Coin", "Wind", "Coin"));
    EXPECT_EQ(AudioPlayLog::Entries()[0].source, "TrackSource");
}

TEST_F(AudioManagerTest, AGivenSourceIsUsedAsItIs)
{
    Wake();
    auto& own = GameObject::Create("Chaser").AddComponent<AudioSource>();
    own.SetPlayOnAwake(false);
    AudioTrack& steps = Track("Steps", {coin}, true);
    audio->PlayTrack(&steps, &own);

    ASSERT_EQ(audio->trackSources.size(), 1u);
    EXPECT_FALSE(audio->trackSources[0].isExternalSource);
    EXPECT_EQ(audio->trackSources[0].source.get(), &own);
    // The track asks for looping, yet a source passed in keeps its own loop flag. Only sources the
    // manager makes take the flag from the track.
    EXPECT_FALSE(own.loop());
    EXPECT_EQ(TrackObjects(), 0u);
    EXPECT_THAT(Clips(), ElementsAre("Coin"));
    EXPECT_EQ(AudioPlayLog::Entries()[0].source, "Chaser");
}

TEST_F(AudioManagerTest, MutedSoundMakesAndPlaysNoTrack)
{
    Wake();
    audio->EnableSound(false);
    AudioTrack& pickup = Track("Pickup", {coin});
    audio->PlayTrack(&pickup);
    EXPECT_TRUE(audio->trackSources.empty());
    EXPECT_EQ(TrackObjects(), 0u);
    // An Id of -1 means the track has no player. The muted call returns before assigning one, so
    // no pool entry or child object is left behind.
    EXPECT_EQ(pickup.Id(), -1);
    EXPECT_TRUE(Clips().empty());
}

TEST_F(AudioManagerTest, ALoopSoundsUntilEveryOwnerHasStoppedIt)
{
    Wake();
    AudioTrack& loop = Track("WindLoop", {wind}, true);
    audio->PlayTrack(&loop);
    audio->PlayTrack(&loop);
    // This reference stays usable because no further track is played for the first time below, so
    // the pool does not grow.
    const TrackSource& player = audio->trackSources[0];
    EXPECT_EQ(player.playCount, 2);

    audio->StopLoopTrack(&loop);
    // Four seconds outlast the 3 s clip, so a source still playing shows both that it loops and
    // that the first stop, taking the count from 2 to 1, did not silence it.
    Seconds(4.0);
    EXPECT_TRUE(player.source->isPlaying());
    audio->StopLoopTrack(&loop);
    EXPECT_EQ(player.playCount, 0);
    EXPECT_FALSE(player.source->isPlaying());
}

TEST_F(AudioManagerTest, ExtraStopsDoNotEatALaterOwnersPlay)
{
    Wake();
    AudioTrack& loop = Track("WindLoop", {wind}, true);
    audio->PlayTrack(&loop);
    // The count goes from 1 to 0 at the first stop and must stay there. If it ran on to -2, the
    // two plays below would only bring it back to 0 and the loop's owners would be miscounted.
    for (int i = 0; i < 3; ++i) {
        audio->StopLoopTrack(&loop); // an owner disabled twice, say
    }
    EXPECT_EQ(audio->trackSources[0].playCount, 0);

    audio->PlayTrack(&loop);
    audio->PlayTrack(&loop);
    audio->StopLoopTrack(&loop);
    // Two plays and one stop from a count of 0 leave one owner, so the loop still sounds.
    EXPECT_EQ(audio->trackSources[0].playCount, 1);
    EXPECT_TRUE(audio->trackSources[0].source->isPlaying());
}

TEST_F(AudioManagerTest, StoppingATrackNeverPlayedDoesNothing)
{
    Wake();
    AudioTrack& loop = Track("WindLoop", {wind}, true);
    AudioTrack& other = Track("Other", {coin}, true);
    audio->PlayTrack(&loop);
    audio->StopLoopTrack(&other);
    // A null track is accepted and ignored, just like a track that has no player.
    audio->StopLoopTrack(nullptr);
    EXPECT_EQ(audio->trackSources.size(), 1u);
    EXPECT_EQ(audio->trackSources[0].playCount, 1);
    EXPECT_TRUE(audio->trackSources[0].source->isPlaying());
}

TEST_F(AudioManagerTest, ATrackWithoutClipsSaysSoPlaysNothingAndLetsTheCallerGoOn)
{
    Wake();
    AudioTrack& empty = Track("Empty", {}, true);
    // Set only after PlayTrack returns, so it proves that control came back to the caller and that
    // the error was reported through the log alone.
    bool callerWentOn = false;
    EXPECT_NO_THROW({
        audio->PlayTrack(&empty);
        callerWentOn = true;
    });
    EXPECT_TRUE(callerWentOn);
    EXPECT_TRUE(log.Contains(LogType::Error, "No clips assigned to AudioTrack"));
    EXPECT_TRUE(Clips().empty());
    // The player is pooled even though there was nothing to play, so the later play with a clip
    // finds this entry and keeps index 0.
    ASSERT_EQ(audio->trackSources.size(), 1u);
    // No play was counted, so the first real play needs one stop only.
    EXPECT_EQ(audio->trackSources[0].playCount, 0);
    // The clips are read again at each play, so a track filled after its first use works without a
    // reset.
    empty.clips.emplace_back(wind);
    audio->PlayTrack(&empty);
    audio->StopLoopTrack(&empty);
    EXPECT_FALSE(audio->trackSources[0].source->isPlaying());
}

TEST_F(AudioManagerTest, WithoutRandomisationTheFirstClipAlwaysPlays)
{
    Wake();
    AudioTrack& pickup = Track("Pickup", {coin, gem});
    audio->PlayTrack(&pickup);
    // Plants an index outside the two clips to show that a play brings it back into range before
    // using it.
    audio->trackSources[0].currentClip = 5; // beyond the clips: back to the first
    audio->PlayTrack(&pickup);
    audio->PlayTrack(&pickup);
    EXPECT_THAT(Clips(), ElementsAre("Coin", "Coin", "Coin"));
    EXPECT_EQ(audio->trackSources[0].currentClip, 0);
}

TEST_F(AudioManagerTest, RandomisedTracksPickAmongTheirClips)
{
    Wake();
    AudioTrack& pickup = Track("Pickup", {coin, gem});
    pickup.shouldRandomize = true;
    // If both clips are equally likely, the chance that twenty plays miss one of them is 2 / 2^20,
    // about one in 500,000, so a false failure is very unlikely.
    for (int i = 0; i < 20; ++i) {
        audio->PlayTrack(&pickup);
    }
    const std::vector<std::string> played = Clips();
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), (std::set<std::string>{"Coin", "Gem"}));
}

TEST_F(AudioManagerTest, LinearPitchRisesForQuickRepeatsAndStartsAgainAfterAQuietSpell)
{
    Wake();
    AudioTrack& pickup = Track("Pickup", {coin});
    pickup.pitchType = AudioTrack::PitchType::Linear;
    pickup.minPitch = 1.0f;
    pickup.maxPitch = 1.3f;
    pickup.pitchStep = 0.1f;
    pickup.duration = 0.5f;
    // Puts the first play more than the 0.5 s duration after the wake, so it counts as following a
    // quiet spell and starts at the lowest pitch.
    Seconds(1.0);

    std::vector<float> pitches;
    const auto play = [&] {
        audio->PlayTrack(&pickup);
        pitches.push_back(AudioPlayLog::Entries().back().pitch);
    };
    for (int i = 0; i < 5; ++i) {
        play();
        Seconds(0.2);
    }
    // With the 0.2 s that ends the loop above, the gap before the sixth play is 0.7 s. That is
    // longer than the 0.5 s duration, so the rise starts over.
    Seconds(0.5);
    play();
    ASSERT_EQ(pitches.size(), 6u);
    // Plays 0.2 s apart each add the 0.1 step until the maximum: the fifth would reach 1.4 and is
    // held at 1.3. The sixth is back at the minimum.
    const float expected[] = {1.0f, 1.1f, 1.2f, 1.3f, 1.3f, 1.0f};
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        EXPECT_NEAR(pitches[i], expected[i], 1e-5f) << "play " << i;
    }
}

TEST_F(AudioManagerTest, RandomNoneAndUnknownPitchKinds)
{
    Wake();
    AudioTrack& random = Track("Random", {coin});
    random.pitchType = AudioTrack::PitchType::Random;
    random.minPitch = 0.8f;
    random.maxPitch = 1.2f;
    for (int i = 0; i < 10; ++i) {
        audio->PlayTrack(&random);
        const float pitch = AudioPlayLog::Entries().back().pitch;
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
    }

    auto& own = GameObject::Create("Own").AddComponent<AudioSource>();
    own.SetPitch(0.7f);
    AudioTrack& keep = Track("Keep", {coin});
    audio->PlayTrack(&keep, &own);
    // A track left at the default pitch kind does not touch the source, so the 0.7 set by its
    // owner survives the play.
    EXPECT_FLOAT_EQ(AudioPlayLog::Entries().back().pitch, 0.7f);

    AudioTrack& odd = Track("Odd", {coin});
    // A value outside the enum, as a damaged or newer asset could hold. It must fall through to
    // the normal pitch of 1 instead of failing.
    odd.pitchType = static_cast<AudioTrack::PitchType>(7);
    audio->PlayTrack(&odd);
    EXPECT_FLOAT_EQ(AudioPlayLog::Entries().back().pitch, 1.0f);
}

TEST_F(AudioManagerTest, ResetCleansEveryPlayerAndIdsStartAgainAtOne)
{
    Wake();
    audio->ResetTracks(); // nothing pooled yet
    auto& own = GameObject::Create("Chaser").AddComponent<AudioSource>();
    AudioTrack& loop = Track("WindLoop", {wind}, true);
    AudioTrack& steps = Track("Steps", {coin}, true);
    audio->PlayTrack(&loop);
    audio->PlayTrack(&steps, &own);

    audio->ResetTracks();
    EXPECT_TRUE(audio->trackSources.empty());
    EXPECT_EQ(loop.Id(), -1);
    EXPECT_EQ(steps.Id(), -1);
    // A passed-in source is stopped and loses its clip, but its object belongs to the caller and
    // must survive the reset, as the search for Chaser confirms.
    EXPECT_FALSE(own.isPlaying());
    EXPECT_EQ(own.clip(), nullptr);
    // The made source objects are counted only after a frame has gone by, so it is enough for them
    // to be removed at the end of the current one.
    Frame();
    EXPECT_EQ(TrackObjects(), 0u);
    EXPECT_NE(GameObject::Find("Chaser"), nullptr);

    // Played without its former source, the track gets a newly made one, so nothing of the old
    // pairing outlives the reset.
    audio->PlayTrack(&steps);
    EXPECT_EQ(steps.Id(), 1);
    EXPECT_EQ(TrackObjects(), 1u);
}

} // namespace
