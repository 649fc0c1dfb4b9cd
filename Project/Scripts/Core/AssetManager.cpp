/*
 * Finds the template behind a character name: a catalogue entry's direct template first, then that
 * entry's reference through the asset system, and for gameplay also a template of the app.
 * Gameplay templates and showcase models have separate maps and separate lists of load handles, so
 * dropping the showcase leaves the runner's template alone. The getters only read, so a catalogued
 * character is available once its load routine has stored it. The load routines can resume frames
 * later, so after a wait they check that the manager still lives before they touch its members.
 */
#include "Project/Scripts/Core/AssetManager.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Project/Scripts/ScriptableObjects/AssetData.h"

#include "RemoteContent/Scripts/ContentGroupHandle.h"

#include "Platform/Engine/Addressables/Addressables.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"

#include <array>
#include <utility>

using Engine::AddressableAssets::Addressables;
using Engine::AddressableAssets::AsyncOperationStatus;
using QVR::RemoteContent::ContentGroupHandle;

namespace {

// In the order the handles are made.
constexpr std::array<std::pair<const char*, const char*>, 5> SceneGroups = {{
    {"Forest", "Level6"},
    {"Mountain", "Level_16"},
    {"Characters", "Pip_KungFu"},
    {"Underground", "Level_30"},
    {"Palace", "Level_40"},
}};

std::vector<std::shared_ptr<ContentGroupHandle>>& Handles()
{
    // Built on the first call, so the list is ready whatever order the program's static objects
    // are initialised in.
    static std::vector<std::shared_ptr<ContentGroupHandle>> handles;
    return handles;
}

std::string FailureText(const Engine::AddressableAssets::AsyncOperationHandle<Engine::Prefab>& load)
{
    return load.OperationException().value_or("unknown error");
}

} // namespace

void AssetManager::ResetStatics() { Handles().clear(); }

const std::vector<std::shared_ptr<ContentGroupHandle>>& AssetManager::ContentHandles()
{
    std::vector<std::shared_ptr<ContentGroupHandle>>& handles = Handles();
    // An empty list is the mark of handles not made yet, so the first call after ResetStatics
    // fills it again. Filling in table order keeps handle i matched to SceneGroups[i], which
    // GetLevelHandle relies on.
    if (handles.empty()) {
        for (const auto& [scene, group] : SceneGroups) {
            handles.push_back(ContentGroupHandle::Get(group));
        }
    }
    return handles;
}

std::shared_ptr<ContentGroupHandle> AssetManager::GetLevelHandle(const std::string& sceneName)
{
    for (std::size_t i = 0; i < SceneGroups.size(); ++i) {
        if (sceneName == SceneGroups[i].first) {
            // "Mountain" is at index 1 of the table, for example, so it gets handle 1, made for
            // "Level_16".
            return ContentHandles()[i];
        }
    }
    return nullptr;
}

void AssetManager::Awake()
{
    Manager<AssetManager>::Awake();
    // Only the manager that became the instance prepares the handles, so this test has to follow
    // the base Awake.
    if (Instance() == this) {
        ContentHandles();
    }
}

bool AssetManager::HasCharacter(const std::string& assetName) const
{
    return FindEntry(assetName) != nullptr || Engine::Resources::HasTemplate(assetName);
}

std::string AssetManager::CurrentCharacter() const
{
    PlayerData::RepairCurrentCharacter([this](const std::string& name) { return HasCharacter(name); });
    return PlayerData::CurrentCharacter();
}

Engine::Routine AssetManager::LoadCharacters(std::string assetName)
{
    // Lives in the coroutine's frame and tests false once the manager is destroyed, which a plain
    // this pointer could not tell after a wait.
    const Engine::Ref<AssetManager> self(this);
    // Polled rather than awaited through a condition holding copies: see the showcase load.
    while (self && self->_loadingCharacters.contains(assetName)) {
        co_await Engine::NextFrame{};
    }
    // The load waited for has either stored its template, which ends this request, or failed, and
    // then this request makes its own attempt. If several were waiting, the first to resume puts
    // the name back in the loading set and the others keep waiting.
    if (!self || self->_charactersDict.contains(assetName)) {
        co_return;
    }
    const AssetData* entry = FindEntry(assetName);
    if (entry == nullptr) {
        // Not in the catalogue: a template that ships with the app under the character's name.
        if (Engine::Resources::HasTemplate(assetName)) {
            _charactersDict[assetName] = Engine::Prefab{assetName};
        } else {
            Engine::Debug::LogError("No character template named " + assetName);
        }
        co_return;
    }
    if (entry->assetPrefab.IsValid()) {
        _charactersDict[assetName] = entry->assetPrefab;
        co_return;
    }
    const std::string key = entry->assetReferencePrefab.RuntimeKey();
    auto load = Addressables::LoadAssetAsync<Engine::Prefab>(key);
    // Entered before the first wait, so a request made in any later frame finds the name and does
    // not start a second load.
    _loadingCharacters.insert(assetName);
    while (self && !load.IsDone()) {
        co_await Engine::NextFrame{};
    }
    // With the manager gone, this routine holds the only record of the load and has to release it
    // here.
    if (!self) {
        Addressables::Release(load);
        co_return;
    }
    // Removed on success and failure alike. A name left in the set would keep every later request
    // for it waiting forever.
    self->_loadingCharacters.erase(assetName);
    if (load.Status() != AsyncOperationStatus::Succeeded) {
        Engine::Debug::LogError("Failed to load the character template of " + assetName + ": " + FailureText(load));
        Addressables::Release(load);
        co_return;
    }
    // Held for the process: the runner is made from it at every run.
    self->_characterLoads.push_back(load);
    self->_charactersDict[assetName] = load.Result();
}

Engine::Prefab AssetManager::GetCharacter(const std::string& assetName) const
{
    if (const auto it = _charactersDict.find(assetName); it != _charactersDict.end()) {
        return it->second;
    }
    if (FindEntry(assetName) == nullptr && Engine::Resources::HasTemplate(assetName)) {
        return Engine::Prefab{assetName};
    }
    return Engine::Prefab{};
}

Engine::Routine AssetManager::LoadShowcaseCharacters(std::string assetName)
{
    // True for a model still loading as well, so unlike LoadCharacters this returns at once and
    // GetShowcaseCharacter may still give null afterwards.
    if (_showcaseCharactersDict.contains(assetName)) {
        co_return;
    }
    // An empty entry: a second request while this one loads does not load again.
    _showcaseCharactersDict[assetName] = Engine::Ref<Engine::GameObject>();
    const AssetData* entry = FindEntry(assetName);
    if (entry != nullptr && entry->assetShowcasePrefab.IsValid()) {
        StoreShowcase(assetName, entry->assetShowcasePrefab);
        co_return;
    }
    if (entry == nullptr || !entry->assetReferenceShowcasePrefab.RuntimeKeyIsValid()) {
        // An invalid template takes the shared failure path: StoreShowcase logs a warning and
        // removes the empty entry made above.
        StoreShowcase(assetName, Engine::Prefab{});
        co_return;
    }
    const Engine::Ref<AssetManager> self(this);
    // Remembers which set of models this load belongs to. If it starts at 0 and
    // DestroyShowcaseCharacter moves the counter to 1, a new request for the same name runs under
    // 1, and the old load ends without touching the new entry.
    const int generation = _showcaseGeneration;
    auto load = Addressables::LoadAssetAsync<Engine::Prefab>(entry->assetReferenceShowcasePrefab.RuntimeKey());
    // Polled each frame: a waiting condition holding copies of the handle inside an awaited
    // expression is freed twice by the compiler.
    while (self && self->_showcaseGeneration == generation && !load.IsDone()) {
        co_await Engine::NextFrame{};
    }
    if (!self || self->_showcaseGeneration != generation) {
        // The models were dropped meanwhile: this load no longer has a place to go.
        Addressables::Release(load);
        co_return;
    }
    if (load.Status() != AsyncOperationStatus::Succeeded) {
        Engine::Debug::LogError("Failed to load the showcase model of " + assetName + ": " + FailureText(load));
        Addressables::Release(load);
        self->StoreShowcase(assetName, Engine::Prefab{});
        co_return;
    }
    self->_showcaseLoads.push_back(load);
    self->StoreShowcase(assetName, load.Result());
}

Engine::GameObject* AssetManager::GetShowcaseCharacter(const std::string& assetName) const
{
    const auto it = _showcaseCharactersDict.find(assetName);
    return it != _showcaseCharactersDict.end() ? it->second.get() : nullptr;
}

void AssetManager::DestroyShowcaseCharacter()
{
    ++_showcaseGeneration;
    for (auto& [name, model] : _showcaseCharactersDict) {
        // An entry whose model is still loading holds no object and is skipped.
        if (Engine::GameObject* live = model.get()) {
            Engine::Object::Destroy(live);
        }
    }
    _showcaseCharactersDict.clear();
    // Templates are released after their models are told to go, and both containers end empty, so
    // a second call finds nothing to destroy or release twice.
    for (const auto& load : _showcaseLoads) {
        Addressables::Release(load);
    }
    _showcaseLoads.clear();
}

const AssetData* AssetManager::FindEntry(const std::string& assetName) const
{
    for (const Engine::Ref<AssetData>& candidate : characters) {
        // Empty catalogue slots are skipped, and the first entry wins when a name occurs twice.
        if (candidate && candidate->assetName == assetName) {
            return candidate.get();
        }
    }
    return nullptr;
}

void AssetManager::StoreShowcase(const std::string& assetName, const Engine::Prefab& showcase)
{
    Engine::GameObject* model = showcase.IsValid() ? Engine::Resources::Instantiate(showcase) : nullptr;
    if (model == nullptr) {
        Engine::Debug::LogWarning("No showcase model for " + assetName);
        _showcaseCharactersDict.erase(assetName);
        return;
    }
    // Under the manager, keeping the template's world placement.
    model->transform().SetParent(&transform(), true);
    model->SetActive(false);
    _showcaseCharactersDict[assetName].Reset(model);
}
