#include "Core/Scripts/Core/Modules/FBInstant_Core.h"

#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"

#include <utility>

namespace QVR::Core::Modules {

using DataManagement::QVPlayerPrefs;

Engine::Ref<FBInstant_Core> FBInstant_Core::instance_;

void FBInstant_Core::ResetStatics()
{
    OnProfilePicReady.Clear();
    OnFbPaused.Clear();
    OnFbInstantInitialized.Clear();
}

FBInstant_Core* FBInstant_Core::Instance() { return instance_.get(); }

void FBInstant_Core::Init(QVRManager& manager)
{
    (void)manager;
    isEnabled = true;
    instance_.Reset(this);
    // A second Init replaces the listener, so no save is handed over twice.
    gameDataSave_ = QVPlayerPrefs::OnGameDataSave.Listen([this](const Engine::Json& data) { SaveGameData(data); });
}

void FBInstant_Core::TriggerGameDataUpdated(const Engine::Json& data) { QVPlayerPrefs::SetGlobalData(data); }

void FBInstant_Core::TriggerOnProfilePicReady(Texture texture2D)
{
    // Stored before the event is raised, so a listener that reads profilePic() already gets the
    // new texture.
    profilePic_ = std::move(texture2D);
    OnProfilePicReady.Invoke(profilePic_);
}

void FBInstant_Core::TriggerOnFbPaused(bool isPaused) { OnFbPaused.Invoke(isPaused); }

void FBInstant_Core::TriggerOnFbInstantInitialized() { OnFbInstantInitialized.Invoke(); }

void FBInstant_Core::ResetGameData() {}

} // namespace QVR::Core::Modules
