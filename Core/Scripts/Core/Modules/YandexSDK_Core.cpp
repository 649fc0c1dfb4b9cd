#include "Core/Scripts/Core/Modules/YandexSDK_Core.h"

namespace QVR::Core::Modules {

Engine::Ref<YandexSDK_Core> YandexSDK_Core::instance_;

void YandexSDK_Core::ResetStatics()
{
    IsInitialized = false;
    IsPlayerInitialized = false;
    Language = "en";
    SetGameData(Engine::Json());
    OnSDKInitialized.Clear();
    OnPlayerInitialized.Clear();
    OnGameDataUpdated.Clear();
    OnRewardedAdStatus.Clear();
    OnInterstitialAdStatus.Clear();
}

YandexSDK_Core* YandexSDK_Core::Instance() { return instance_.get(); }

void YandexSDK_Core::SetInstance(YandexSDK_Core* instance) { instance_.Reset(instance); }

void YandexSDK_Core::SaveGameData()
{
    if (auto* module = Instance()) {
        module->SaveData(Engine::DumpJson(_gameData));
    }
}

void YandexSDK_Core::ResetGameData()
{
    if (auto* module = Instance()) {
        module->SaveData("{}");
    }
}

void YandexSDK_Core::TriggerSDKInitialized(QVRManager::DeviceFormType deviceForm)
{
    // Set before the event, so a listener that checks the flag already sees true.
    IsInitialized = true;
    OnSDKInitialized.Invoke(deviceForm);
}

void YandexSDK_Core::TriggerPlayerInitialized()
{
    IsPlayerInitialized = true;
    OnPlayerInitialized.Invoke();
}

void YandexSDK_Core::TriggerGameDataUpdated(const Engine::Json& data)
{
    // Replaces the whole copy without merging, so keys missing from the new data are gone when
    // listeners run.
    _gameData = data;
    OnGameDataUpdated.Invoke(_gameData);
}

void YandexSDK_Core::TriggerRewardedAdStatus(bool isPaused) { OnRewardedAdStatus.Invoke(isPaused); }

void YandexSDK_Core::TriggerInterstitialAdStatus(bool isActive) { OnInterstitialAdStatus.Invoke(isActive); }

} // namespace QVR::Core::Modules
