/*
 * Debug commands that jump to a story level, restart play or step through a music list. Both level
 * commands go through ResetGame before LoadNextLevel, so the running level and its character are
 * cleared before another load begins.
 */
#include "Project/Scripts/Debug/DebugManager.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"

void DebugManager::LoadSelectedLevel(int level)
{
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        Engine::Debug::LogWarning("DebugManager: no level manager to load level " + Engine::TextForm::Int(level));
        return;
    }
    const int count = static_cast<int>(levels->levels.size());
    // Checked before anything changes, so a refused number leaves the running game untouched. With
    // 10 levels, 9 is accepted while 10 and -1 are not.
    if (level < 0 || level >= count) {
        Engine::Debug::LogWarning("DebugManager: there is no level " + Engine::TextForm::Int(level) +
                                  " (the story has levels 0 to " + Engine::TextForm::Int(count - 1) + ")");
        return;
    }
    PlayerData::SetCurrentLevel(level);
    ResetGame();
    levels->LoadNextLevel();
}

void DebugManager::ResetGame()
{
    // A waiting tutorial step can leave the time scale at 0, which would otherwise carry over into
    // the next level.
    Engine::Time::SetTimeScale(1.0f);
    // The level's clean-up unloads the runner itself; unloading again finds nothing left to undo.
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->CleanUp();
    }
    if (Player* player = Player::Instance()) {
        player->UnloadCharacter();
    }
}

void DebugManager::RestartGame()
{
    ResetGame();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->LoadNextLevel();
    }
}

void DebugManager::ToggleMusic()
{
    if (gameMusic.empty()) {
        Engine::Debug::LogWarning("DebugManager: no music to toggle");
        return;
    }
    // With three tracks, index 2 wraps to 0. The empty check above also keeps this from dividing
    // by zero.
    _gameMusicIndex = (_gameMusicIndex + 1) % static_cast<int>(gameMusic.size());
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusic(gameMusic[static_cast<std::size_t>(_gameMusicIndex)].get(), 1.0f);
    }
}
