#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class Text;
}

// The settings screen (Game group, footer only): the music, sound and vibration switches, each
// saved at once, the app's version, the way to the credits and the privacy-policy link. It reads the
// stored switches on every entry, so a change made elsewhere shows.
class Settings : public BaseScreen {
public:
    // Scene data: each switch's on and off look.
    Engine::Ref<Engine::GameObject> musicOn;
    Engine::Ref<Engine::GameObject> musicOff;
    Engine::Ref<Engine::GameObject> soundOn;
    Engine::Ref<Engine::GameObject> soundOff;
    Engine::Ref<Engine::GameObject> vibrationOn;
    Engine::Ref<Engine::GameObject> vibrationOff;
    Engine::Ref<Engine::Text> versionInfo;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

    // The switches flip the stored value, then show it.
    void MusicSettings();
    void SoundSettings();
    void VibrationSettings();
    void CreditBtn();
    void OnPrivacyPolicy();

private:
    void ShowSwitches();
};
