#pragma once

#include "Project/Scripts/Abilities/Ability.h"

#include "Platform/Engine/Object.h"

class AudioTrack;

// Special ability: flight at boost speed with a looping wind; it protects.
class MightyCape : public Ability {
public:
    // The wind that loops while the cape flies.
    Engine::Ref<AudioTrack> windSfxTrack;

    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::MightyCape; }
    float Duration() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Abandon() override;

private:
    void StopWind();

    bool _windPlaying = false;
};
