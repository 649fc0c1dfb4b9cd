/*
 * Shows and flips the music, sound and vibration settings. Each switch handler reads the stored
 * value from PlayerData, has the opposite stored and then calls ShowSwitches, which reads storage
 * again, so no copy of a setting is kept here. Entering the screen runs the same redraw and fills
 * in the version text.
 */
#include "Project/Scripts/UI/Settings.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/UI/Text.h"

namespace {

// Keeps the two looks opposite: false hides the on object and shows the off object. Each reference
// is checked by itself, so a missing one does not stop the other from being set.
void ShowSwitch(const Engine::Ref<Engine::GameObject>& on, const Engine::Ref<Engine::GameObject>& off, bool value)
{
    if (Engine::GameObject* shown = on.get()) {
        shown->SetActive(value);
    }
    if (Engine::GameObject* hidden = off.get()) {
        hidden->SetActive(!value);
    }
}

} // namespace

Engine::Routine Settings::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    ShowSwitches();
    if (Engine::Text* version = versionInfo.get()) {
        version->SetText(Engine::Application::version());
    }
    co_await Engine::NextFrame{};
}

Engine::Routine Settings::ExitAsync(BaseScreen* next)
{
    (void)next;
    co_await Engine::NextFrame{};
}

void Settings::MusicSettings()
{
    const bool enable = !PlayerData::EnableMusic();
    // The sound player saves the value and mutes its source; without one the value is still saved.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->EnableMusic(enable);
    } else {
        PlayerData::SetEnableMusic(enable);
    }
    // Must follow the write, because ShowSwitches reads PlayerData again and would otherwise draw
    // the old value.
    ShowSwitches();
}

void Settings::SoundSettings()
{
    const bool enable = !PlayerData::EnableSound();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->EnableSound(enable);
    } else {
        PlayerData::SetEnableSound(enable);
    }
    ShowSwitches();
}

void Settings::VibrationSettings()
{
    PlayerData::SetEnableVibration(!PlayerData::EnableVibration());
    ShowSwitches();
}

void Settings::CreditBtn()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(BaseScreen::Credits());
    }
}

void Settings::OnPrivacyPolicy() { PrivacyPolicy::OpenPrivacyPolicy(); }

void Settings::ShowSwitches()
{
    ShowSwitch(musicOn, musicOff, PlayerData::EnableMusic());
    ShowSwitch(soundOn, soundOff, PlayerData::EnableSound());
    ShowSwitch(vibrationOn, vibrationOff, PlayerData::EnableVibration());
}
