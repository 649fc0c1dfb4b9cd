#pragma once

#include "Content/Content.h"
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelClient.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/PrefabData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TrackSegment.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/SaveMe.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/CanvasGroup.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;

// A screen class of the game with its enter and exit left out: the client only chooses screens.
template <typename Screen>
class QuietScreen : public Screen {
public:
    // Ends without waiting a frame, so a screen switch is not held up by the screen it enters or
    // leaves.
    Engine::Routine EnterAsync(BaseScreen*) override { co_return; }
    Engine::Routine ExitAsync(BaseScreen*) override { co_return; }

protected:
    // Keeps the real per-frame work from running on a screen whose fields are mostly left unfilled
    // here.
    void Update() override {}
};

// The runner's special ability as a pooled object: listed while it runs.
class PooledSpecial : public Ability {
public:
    void ActivateAbility() override { List(); }
    void DeactivateAbility() override
    {
        EndActivation(false);
        HideAbility();
    }

protected:
    // The same kind as the ability field of the Toran template below; the pool entry in
    // MakeManagers goes by this name too, so the three have to change together.
    PowerUps Kind() const override { return PowerUps::EpicCharge; }
};

// An index into story, counted from zero, while asset names count from one: index 5 is the asset
// named Level6.
constexpr int BossLevel = 5;
// RegisterContent loops up to and including this index, so story holds seven levels. BossLevel
// must not exceed it, as it is used to index the same list.
constexpr int LastLevel = 6;
// Length of a track piece along z, measured from its Start child to its End child.
constexpr float PieceLength = 10.0f;

// The home scene's managers and screens kept across loads, a pool store that keeps bosses across
// runs, the content's runner "Toran", and level scenes each holding a LevelClient over an
// "Environment" child. Story levels: 0 the tutorial, 1 to 4 plain, 5 a boss level that releases a
// character, 6 the last, plain. Endless worlds: "Village", "Forest", and "Lab", a scene that is none
// of the five worlds. The tracks, pieces and levels are the tests' own, built small.
class LevelClientFixture : public Testing::SaveDataFixture {
protected:
    void SetUp() override;

    // --- content ---------------------------------------------------------------------------------

    static GameObject& Piece(Transform* parent, float z, const std::string& name);
    static void RegisterTrack(const std::string& name, int pieces);
    static void RegisterPiece(const std::string& name);
    Level& AddLevel(const std::string& name, const std::string& scene);
    void RegisterContent();
    void MakeLevelScene();
    void MakeManagers();

    // The object is switched off before the component is added, so a screen does not wake while
    // the canvas is still being put together.
    template <typename T>
    T& ScreenObject(const std::string& name, Transform& container)
    {
        GameObject& go = GameObject::Create(name, &container);
        go.SetActive(false);
        return go.AddComponent<T>();
    }

    void MakeCanvas();

    // --- driving -----------------------------------------------------------------------------------

    // From a menu, as the play button and the world selector start a run; steps until it plays.
    void Play(GameMode mode, int index);

    // Steps until the run plays and the runner has landed from its spawn and runs.
    void UntilPlaying();

    void MeetMission()
    {
        // Just meets the 100 points and 10 coins set in RegisterContent; the frame after it gives
        // the run's own code a chance to notice.
        player->Inventory().score = 100;
        player->Inventory().coins = 10;
        Frame();
    }

    void Settle()
    {
        // Gives up quietly after 60 frames, so a caller that depends on the switch being over
        // should assert it.
        for (int i = 0; i < 60 && screens->IsSwitching(); ++i) {
            Frame();
        }
    }

    BaseScreen* Current() const { return screens->CurrentScreen(); }
    bool LoadingShown() const { return screens->LoadingScreen()->gameObject().activeSelf(); }
    // Null for a null object as well as for one without a Track, so a test can pass on a pointer
    // that may be empty.
    static Track* TrackOf(GameObject* go) { return go != nullptr ? go->GetComponent<Track>() : nullptr; }
    GameObject* Smoke() const { return pools->GetVfxPrefab("SmokeTransition"); }

    // Level assets in index order, not owned here. The LevelManager's lists are built from this
    // vector and the next.
    std::vector<Level*> story;
    std::vector<Level*> worlds;
    LevelManager* level = nullptr;
    Player* player = nullptr;
    Spawnner* pools = nullptr;
    AudioManager* audio = nullptr;
    CameraManager* camera = nullptr;
    GameObject* followTarget = nullptr;
    ScreenManager* screens = nullptr;
    Gameplay* hud = nullptr;
    // Null until a level scene has been built, then replaced at each further load.
    LevelClient* client = nullptr;
};

} // namespace Testing
