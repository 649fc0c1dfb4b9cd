/*
 * Drives nested coroutines that play one track through one audio source, and resets the track
 * players after the last round.
 */
#include "Project/Scripts/Debug/TestAudio.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/AudioTrack.h"

#include "Platform/Engine/AudioSource.h"

namespace {

constexpr int Rounds = 3;
constexpr int PlaysPerBurst = 6;
constexpr float PlayGapSeconds = 0.2f;
constexpr float BurstGapSeconds = 2.0f;
constexpr float RoundGapSeconds = 5.0f;

} // namespace

void TestAudio::Start()
{
    _source.Reset(GetComponent<Engine::AudioSource>());
    StartCoroutine(PlayBursts());
}

Engine::Routine TestAudio::PlayBursts()
{
    // A burst lasts 6 x 0.2 = 1.2 s, so a round takes 1.2 + 2 + 1.2 + 5 + 0.2 = 9.6 s.
    for (int round = 0; round < Rounds; ++round) {
        co_await Burst();
        co_await Engine::WaitForSeconds(BurstGapSeconds);
        co_await Burst();
        co_await Engine::WaitForSeconds(RoundGapSeconds);
        co_await Engine::WaitForSeconds(PlayGapSeconds);
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ResetTracks();
    }
}

Engine::Routine TestAudio::Burst()
{
    for (int i = 0; i < PlaysPerBurst; ++i) {
        // Looked up anew for each play, as waits lie between them; without a manager or track the
        // timing stays the same.
        if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && testTrack) {
            audio->PlayTrack(testTrack.get(), _source.get());
        }
        co_await Engine::WaitForSeconds(PlayGapSeconds);
    }
}
