#include "Project/Scripts/Abilities/MightyCape.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float MightyCape::Duration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return SpecialDuration(durations != nullptr ? durations->mightyCape : 0.0f);
}

void MightyCape::OnEnable()
{
    Ability::OnEnable();
    AudioManager* audio = AudioManager::Instance();
    if (windSfxTrack && audio != nullptr) {
        audio->PlayTrack(windSfxTrack.get());
        _windPlaying = true;
    }
}

void MightyCape::ActivateAbility()
{
    if (BeginActivation()) {
        if (Character* runner = Runner()) {
            runner->Fly(true);
        }
    }
    FinishActivation();
}

// The runner leaves flight only once the cape is hidden.
void MightyCape::DeactivateAbility()
{
    const bool ended = EndActivation(true);
    StopWind();
    HideAbility();
    if (ended) {
        if (Character* runner = Runner()) {
            runner->Fly(false);
        }
    }
}

// The death ends flight on the runner's side; the wind loop is the cape's own to stop.
void MightyCape::Abandon()
{
    Ability::Abandon();
    StopWind();
}

void MightyCape::OnDisable()
{
    Ability::OnDisable();
    StopWind();
}

// The loop counts its owners, so it is counted down once per start.
void MightyCape::StopWind()
{
    if (!_windPlaying) {
        return;
    }
    _windPlaying = false;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopLoopTrack(windSfxTrack.get());
    }
}
