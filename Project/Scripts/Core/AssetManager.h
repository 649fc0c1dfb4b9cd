#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <map>
#include <string>

// The persistent cache of character templates and showcase models. So far it holds the showcase
// models by name and lets a run start drop them; loading the templates and the models comes with the
// asset manager's own work.
class AssetManager : public Manager<AssetManager> {
public:
    // The showcase model of `assetName`; null while it is missing or still loading.
    Engine::GameObject* GetShowcaseCharacter(const std::string& assetName) const;
    // Stops every load running on this manager and destroys every showcase model.
    void DestroyShowcaseCharacter();

private:
    // An entry without an object is a model being loaded.
    std::map<std::string, Engine::Ref<Engine::GameObject>> _showcaseCharactersDict;
};
