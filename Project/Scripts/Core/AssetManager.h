#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Addressables/AsyncOperationHandle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AssetData;

namespace QVR::RemoteContent {
class ContentGroupHandle;
}

// The persistent cache of character templates: the gameplay template of each character for the
// runner, and one inactive showcase model per character for the menus. It also knows which world
// scenes come in downloadable content groups.
class AssetManager : public Manager<AssetManager> {
public:
    using ContentGroupHandle = QVR::RemoteContent::ContentGroupHandle;

    // The catalogue (design data).
    std::vector<Engine::Ref<AssetData>> characters;

    // The content groups, made once: "Level6", "Level_16", "Pip_KungFu", "Level_30", "Level_40".
    static const std::vector<std::shared_ptr<ContentGroupHandle>>& ContentHandles();
    // The content group of a world scene ("Forest", "Mountain", "Characters", "Underground",
    // "Palace"); none for every other scene, built-in worlds and story levels alike.
    static std::shared_ptr<ContentGroupHandle> GetLevelHandle(const std::string& sceneName);

    // Caches the gameplay template of `assetName`: at once for a template given directly (or, for a
    // name missing from the catalogue, the app's template of that name), else through the asset
    // system. No template at all, or a failed load, is logged as an error and caches nothing, so a
    // later request tries again. A request while the same template loads waits for that load.
    Engine::Routine LoadCharacters(std::string assetName);
    // Whether the game has a character of this name: in the catalogue or as a template of the app.
    bool HasCharacter(const std::string& assetName) const;
    // The saved character, repaired first to the default one when the game has no such character.
    std::string CurrentCharacter() const;
    // The cached gameplay template, or the app's template of a name the catalogue does not list; an
    // invalid template when there is none (a catalogued template not loaded, or whose load failed).
    Engine::Prefab GetCharacter(const std::string& assetName) const;

    // Makes one inactive showcase model of `assetName` under this manager, unless it exists or is
    // being made. A name missing from the catalogue, or a load that fails, leaves no model (and no
    // entry, so a later request tries again).
    Engine::Routine LoadShowcaseCharacters(std::string assetName);
    // The showcase model of `assetName`; null while it is missing or still loading.
    Engine::GameObject* GetShowcaseCharacter(const std::string& assetName) const;
    // Ends the showcase loads in progress and destroys every showcase model. Gameplay-template
    // loads go on: a run start calls this while the runner's template may be loading.
    void DestroyShowcaseCharacter();
    static void ResetStatics();

protected:
    void Awake() override;

private:
    const AssetData* FindEntry(const std::string& assetName) const;
    void StoreShowcase(const std::string& assetName, const Engine::Prefab& showcase);

    std::map<std::string, Engine::Prefab> _charactersDict;
    std::vector<Engine::AddressableAssets::AsyncOperationHandle<Engine::Prefab>> _characterLoads;
    std::set<std::string> _loadingCharacters;
    // An entry without an object is a model being loaded.
    std::map<std::string, Engine::Ref<Engine::GameObject>> _showcaseCharactersDict;
    // Showcase templates loaded through the asset system, released with their models.
    std::vector<Engine::AddressableAssets::AsyncOperationHandle<Engine::Prefab>> _showcaseLoads;
    // Moves on at every DestroyShowcaseCharacter; a showcase load from an earlier one ends unseen.
    int _showcaseGeneration = 0;
};
