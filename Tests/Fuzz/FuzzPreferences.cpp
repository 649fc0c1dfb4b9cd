// The preferences file as a new session finds it in the data folder, and every saved value the
// game reads and repairs from it.
#include "Fuzz/FuzzSetup.h"
#include "Fuzz/FuzzTarget.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Project/ProjectState.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/ProcessState.h"
#include "Platform/Engine/World.h"

#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The path is a copy, and the first call also points the engine's persistent data path at the
    // folder.
    const std::filesystem::path folder = Fuzz::DataFolder();
    Engine::ProcessState::Use(ProjectState());
    Engine::World::Reset();
    Fuzz::DataFolder();
    // Emptied for each input, so that nothing an earlier one saved is left to read.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the bytes are written
    // before Load looks for them.
    std::ofstream(folder / Engine::PlayerPrefs::FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::PlayerPrefs::Reset();
    Engine::PlayerPrefs::Load();

    PlayerData::RepairProgress(4, 5);
    PlayerData::RepairUiTutorialStep();
    // The predicate knows one name only, so any other stored character counts as unknown.
    PlayerData::RepairCurrentCharacter([](const std::string& name) { return name == PlayerData::DefaultCharacter; });
    (void)PlayerData::Inventory();
    (void)PlayerData::CharacterData().GetCurrentData();
    (void)PlayerData::CurrentLevelIndex(4);
    (void)PlayerData::EnableSound();
    Engine::PlayerPrefs::Save();
    return 0;
}
