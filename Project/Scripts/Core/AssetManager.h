#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <map>
#include <string>
#include <vector>

class AssetData;

// The persistent cache of character templates and showcase models. So far it loads and holds the
// showcase models by name and lets a run start drop them; the gameplay templates come with the asset
// manager's own work.
class AssetManager : public Manager<AssetManager> {
public:
    // The catalogue (design data).
    std::vector<Engine::Ref<AssetData>> characters;

    // Makes one inactive showcase model of `assetName` under this manager, unless it exists or is
    // being made. A name missing from the catalogue, or a load that fails, leaves no model (and no
    // entry, so a later request tries again).
    Engine::Routine LoadShowcaseCharacters(std::string assetName);
    // The showcase model of `assetName`; null while it is missing or still loading.
    Engine::GameObject* GetShowcaseCharacter(const std::string& assetName) const;
    // Stops every load running on this manager and destroys every showcase model.
    void DestroyShowcaseCharacter();

private:
    // An entry without an object is a model being loaded.
    std::map<std::string, Engine::Ref<Engine::GameObject>> _showcaseCharactersDict;
};
