// The JSON records kept in the save ("Inventory", "CharacterData") and the framework's JSON
// preferences document, read as a returning session reads them.
#include "Fuzz/FuzzSetup.h"
#include "Fuzz/FuzzTarget.h"

#include "Project/Scripts/Core/CharacterData.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"

#include "Project/ProjectState.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/ProcessState.h"
#include "Platform/Engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Called ahead of the first parse because its first call is what silences the engine log.
    Fuzz::DataFolder();
    // One text serves for all the records: it is parsed directly as each type, then stored under
    // the three keys below.
    const std::string text = Fuzz::Text(data, size);
    (void)Engine::JsonUtility::FromJson<Inventory>(text);
    (void)Engine::JsonUtility::FromJson<CharacterData>(text);

    Engine::ProcessState::Use(ProjectState());
    Engine::World::Reset();
    Fuzz::DataFolder();
    // Keys from the previous input go first, so that each input is read on its own.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::SetString("Inventory", text);
    Engine::PlayerPrefs::SetString("CharacterData", text);
    Engine::PlayerPrefs::SetString(QVR::Core::DataManagement::QVPlayerPrefs::Key(), text);
    Inventory& wallet = PlayerData::Inventory();
    // Receiver and argument are the same object, so the amounts from the text meet their own
    // value, the largest ones included.
    wallet.AddInventory(wallet);
    (void)PlayerData::CharacterData().GetCurrentData();
    (void)QVR::Core::DataManagement::QVPlayerPrefs::GetInt("score", 0);
    (void)QVR::Core::DataManagement::QVPlayerPrefs::GetString("name", "");
    return 0;
}
