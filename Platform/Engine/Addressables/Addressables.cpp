/*
 * Turns requests by key into operations, which are completed either by a queued job or on the
 * spot. A queued request wraps its operation in a Job for detail::Enqueue: the prepare step checks
 * the key and picks the content groups, and the deliver step fills in the result. Both steps
 * return a failure text, or nullopt for success. Work that need not wait goes through FinishNow
 * and is finished before its handle is returned. Catalog entries, groups, counters and held
 * operations are shared through Assets().
 */
#include "Platform/Engine/Addressables/Addressables.h"

#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Addressables/AddressablesState.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <set>

namespace Engine::AddressableAssets {

using detail::Entry;
using detail::Job;
using detail::OperationKind;
using detail::Assets;
using EntryKind = AssetCatalog::EntryKind;

namespace {

// Makes sure the runner exists before there is an operation for it to work on, then gives the
// operation the next id and ties it to the current world.
template <typename T>
std::shared_ptr<detail::Operation<T>> NewOperation(OperationKind kind, const std::string& key)
{
    detail::EnsureRunner();
    auto op = std::make_shared<detail::Operation<T>>();
    op->id = Assets().nextId++;
    op->world = detail::CurrentWorld();
    op->kind = kind;
    op->key = key;
    return op;
}

std::string InvalidKey(const std::string& key) { return "Invalid key: no asset is registered under \"" + key + "\""; }

namespace {
constexpr auto EntryKindTexts = Engine::TextsOf<EntryKind>(
    {{EntryKind::Template, "template"}, {EntryKind::Material, "material"}, {EntryKind::Scene, "scene"}});
} // namespace

const char* KindName(EntryKind kind) { return Engine::TextForm::Enum(EntryKindTexts, kind, "asset"); }

// The key's entry when it is of the wanted kind, else the failure's text.
std::optional<std::string> CheckEntry(const std::string& key, EntryKind wanted)
{
    const auto& entries = Assets().entries;
    const auto entry = entries.find(key);
    if (entry == entries.end()) {
        // Entries are searched first, so a key that names both an entry and a group counts as the
        // entry. A key that names only a group gets its own message instead of the unknown-key
        // one.
        if (Assets().groups.count(key) != 0) {
            return "The key \"" + key + "\" names a content group, not a " + KindName(wanted);
        }
        return InvalidKey(key);
    }
    if (entry->second.kind != wanted) {
        return "The asset under \"" + key + "\" is a " + KindName(entry->second.kind) + ", not a " + KindName(wanted);
    }
    return std::nullopt;
}

// A value set for the key wins over the general one, even when it is 0.
int LoadFramesOf(const std::string& key)
{
    const auto& frames = Assets().keyLoadFrames;
    const auto found = frames.find(key);
    return found != frames.end() ? found->second : Assets().loadFrames;
}

// An asset load: the entry's groups are fetched when they are not cached, then the load frames run.
Job AssetJob(const std::shared_ptr<detail::OperationBase>& op, const std::string& key, EntryKind kind)
{
    // Counts requests, not successes: the key has not been checked yet, so unknown keys and loads
    // that fail later are counted too.
    Assets().loadCounts[key] += 1;
    Job job;
    job.op = op;
    job.downloads = true;
    // The key is checked when the job is prepared, not when the load is requested, so a bad key
    // still gives the caller a handle. Key and kind are captured by value because the request has
    // returned by then.
    job.prepare = [key, kind](Job& j) -> std::optional<std::string> {
        if (auto error = CheckEntry(key, kind)) {
            return error;
        }
        j.groups = detail::GroupsOfKey(key);
        j.framesTotal = j.framesLeft = LoadFramesOf(key);
        return std::nullopt;
    };
    return job;
}

// The pointer refers into the shared entries, so callers look it up when they need it and do not
// keep it between steps.
const Entry* FindEntry(const std::string& key)
{
    const auto found = Assets().entries.find(key);
    return found != Assets().entries.end() ? &found->second : nullptr;
}

// Typed as an optional so that a deliver step can return it directly as its failure.
std::optional<std::string> MissingTemplate(const std::string& key, const std::string& templateName)
{
    return "No template named \"" + templateName + "\" (key \"" + key + "\")";
}

// Groups of several keys, merged; the failure's text when a key is unknown.
std::optional<std::string> MergeGroups(const std::vector<std::string>& keys, MergeMode mode,
                                       std::vector<std::string>& out)
{
    out.clear();
    bool first = true;
    for (const std::string& key : keys) {
        if (!AssetCatalog::HasKey(key)) {
            return InvalidKey(key);
        }
        const std::vector<std::string> groups = detail::GroupsOfKey(key);
        // The first key fills the list in the other modes as well; an intersection begun from an
        // empty list would stay empty. For keys with groups {a, b} and {b, c}, Union gives a, b,
        // c, Intersection gives b, and None and UseFirst give a, b.
        if (first || mode == MergeMode::Union) {
            for (const std::string& g : groups) {
                if (std::find(out.begin(), out.end(), g) == out.end()) {
                    out.push_back(g);
                }
            }
        } else if (mode == MergeMode::Intersection) {
            std::erase_if(out, [&groups](const std::string& g) {
                return std::find(groups.begin(), groups.end(), g) == groups.end();
            });
        }
        first = false;
        // These modes stop after the first key, so later keys are not even checked for existence.
        if (mode == MergeMode::None || mode == MergeMode::UseFirst) {
            break;
        }
    }
    // With no keys the loop never ran, and an empty group list would otherwise pass for success.
    if (keys.empty()) {
        return "Invalid key: no keys given";
    }
    return std::nullopt;
}

// Completes an operation without queueing it; the local Job only carries the operation and its
// release setting to detail::Finish.
template <typename T>
AsyncOperationHandle<T> FinishNow(const std::shared_ptr<detail::Operation<T>>& op, std::optional<std::string> error,
                                  bool autoRelease)
{
    Job job;
    job.op = op;
    job.autoRelease = autoRelease;
    detail::Finish(job, std::move(error));
    return AsyncOperationHandle<T>(op);
}

} // namespace

AsyncOperationHandle<> Addressables::InitializeAsync(bool autoReleaseHandle)
{
    auto op = NewOperation<std::monostate>(OperationKind::Initialize, "Initialize");
    // Once initialisation has succeeded, a repeated request is finished at once instead of joining
    // the queue.
    if (Assets().init == detail::InitState::Succeeded) {
        return FinishNow(op, std::nullopt, autoReleaseHandle);
    }
    Job job;
    job.op = op;
    job.autoRelease = autoReleaseHandle;
    detail::Enqueue(std::move(job));
    return AsyncOperationHandle<>(op);
}

AsyncOperationHandle<Prefab> Addressables::LoadTemplateAsync(const std::string& key)
{
    auto op = NewOperation<Prefab>(OperationKind::LoadAsset, key);
    Job job = AssetJob(op, key, EntryKind::Template);
    // The raw pointer is enough because the same job owns the operation through job.op.
    job.deliver = [raw = op.get(), key]() -> std::optional<std::string> {
        // Looked up again because the catalog can change between the prepare and deliver steps.
        const Entry* entry = FindEntry(key);
        if (entry == nullptr) {
            return InvalidKey(key);
        }
        // A catalog entry only names its template, so the template itself can be absent although
        // the key is valid.
        if (!Resources::HasTemplate(entry->target)) {
            return MissingTemplate(key, entry->target);
        }
        raw->result = Prefab{entry->target};
        return std::nullopt;
    };
    detail::Enqueue(std::move(job));
    return AsyncOperationHandle<Prefab>(op);
}

AsyncOperationHandle<Material> Addressables::LoadMaterialAsync(const std::string& key)
{
    auto op = NewOperation<Material>(OperationKind::LoadAsset, key);
    Job job = AssetJob(op, key, EntryKind::Material);
    job.deliver = [raw = op.get(), key]() -> std::optional<std::string> {
        const Entry* entry = FindEntry(key);
        if (entry == nullptr) {
            return InvalidKey(key);
        }
        // The result takes its own copy of the material, so later changes to the entry do not
        // reach it.
        raw->result = entry->material;
        return std::nullopt;
    };
    detail::Enqueue(std::move(job));
    return AsyncOperationHandle<Material>(op);
}

AsyncOperationHandle<Ref<GameObject>> Addressables::InstantiateAsync(const std::string& key, Transform* parent)
{
    auto op = NewOperation<Ref<GameObject>>(OperationKind::Instantiate, key);
    Job job = AssetJob(op, key, EntryKind::Template);
    // An empty Ref looks the same whether no parent was given or the parent has since been
    // destroyed. hadParent tells them apart: the first makes an instance without a parent, the
    // second fails.
    job.deliver = [raw = op.get(), key, hadParent = parent != nullptr,
                   parentRef = Ref<Transform>(parent)]() -> std::optional<std::string> {
        const Entry* entry = FindEntry(key);
        if (entry == nullptr) {
            return InvalidKey(key);
        }
        if (!Resources::HasTemplate(entry->target)) {
            return MissingTemplate(key, entry->target);
        }
        if (hadParent && !parentRef) {
            return "The parent of \"" + key + "\" was destroyed before the instance was made";
        }
        GameObject* instance = Resources::Instantiate(entry->target, parentRef.get());
        if (instance == nullptr) {
            return MissingTemplate(key, entry->target);
        }
        raw->result = Ref<GameObject>(instance);
        return std::nullopt;
    };
    detail::Enqueue(std::move(job));
    return AsyncOperationHandle<Ref<GameObject>>(op);
}

// Finds the unreleased InstantiateAsync operation whose result is this object and releases it.
// Objects made in another way, or already released, give false.
bool Addressables::ReleaseInstance(GameObject* instance)
{
    if (instance == nullptr) {
        return false;
    }
    for (const auto& weak : Assets().held) {
        const auto op = weak.lock();
        if (op == nullptr || op->released || op->kind != OperationKind::Instantiate) {
            continue;
        }
        const auto* typed = dynamic_cast<const detail::Operation<Ref<GameObject>>*>(op.get());
        if (typed != nullptr && typed->result.get() == instance) {
            // Returning straight after the release means the loop never goes on over a list that
            // the release may have changed.
            detail::ReleaseNow(op);
            return true;
        }
    }
    return false;
}

void Addressables::ReleaseOperation(const std::shared_ptr<detail::OperationBase>& operation)
{
    detail::ReleaseNow(operation);
}

int Addressables::Release(const std::string& key)
{
    int released = 0;
    // Works on a copy, so the loop stays valid if a release changes the shared list.
    const auto held = Assets().held;
    for (const auto& weak : held) {
        const auto op = weak.lock();
        // Only asset loads are matched; instances and scenes made from the same key keep their
        // operations.
        if (op != nullptr && !op->released && op->kind == OperationKind::LoadAsset && op->key == key) {
            detail::ReleaseNow(op);
            ++released;
        }
    }
    return released;
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority)
{
    (void)priority;
    auto op = NewOperation<SceneInstance>(OperationKind::LoadScene, key);
    Job job = AssetJob(op, key, EntryKind::Scene);
    job.activateOnLoad = activateOnLoad;
    // Replaces the prepare step set by AssetJob, while its load count and download flag stay in
    // force. This one sets a scene name and no load frames.
    job.prepare = [key, mode](Job& j) -> std::optional<std::string> {
        if (auto error = CheckEntry(key, EntryKind::Scene)) {
            return error;
        }
        // Another mode is reported as a failed operation through the handle, not thrown at the
        // caller.
        if (mode != LoadSceneMode::Single) {
            return "Only single scene loads are supported (key \"" + key + "\")";
        }
        j.groups = detail::GroupsOfKey(key);
        // CheckEntry has just found this key, so the lookup cannot return null here.
        j.sceneName = FindEntry(key)->target;
        return std::nullopt;
    };
    // There is no deliver step; the result is filled in when the scene load starts, since it needs
    // that load's AsyncOperation.
    job.onSceneStarted = [raw = op.get()](std::shared_ptr<AsyncOperation> scene) {
        raw->result = SceneInstance(scene, scene->sceneName());
    };
    detail::Enqueue(std::move(job));
    return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(const std::string& key)
{
    auto op = NewOperation<std::int64_t>(OperationKind::DownloadSize, key);
    Job job;
    job.op = op;
    job.sizeQuery = true;
    job.prepare = [key](Job& j) -> std::optional<std::string> {
        if (!AssetCatalog::HasKey(key)) {
            return InvalidKey(key);
        }
        j.groups = detail::GroupsOfKey(key);
        j.framesTotal = j.framesLeft = 1;
        return std::nullopt;
    };
    job.deliver = [raw = op.get(), key]() -> std::optional<std::string> {
        // Measured at delivery, so downloads or cache clearing since the request are taken into
        // account.
        raw->result = detail::RemainingBytes(detail::GroupsOfKey(key));
        return std::nullopt;
    };
    detail::Enqueue(std::move(job));
    return AsyncOperationHandle<std::int64_t>(op);
}

AsyncOperationHandle<> Addressables::DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle)
{
    // None takes the groups of the first key, which here is the only one.
    return DownloadDependenciesAsync(std::vector<std::string>{key}, MergeMode::None, autoReleaseHandle);
}

AsyncOperationHandle<> Addressables::DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                                               bool autoReleaseHandle)
{
    std::string name;
    for (const std::string& key : keys) {
        // The operation's key lists all requested keys: "a" and "b" give "a,b".
        name += (name.empty() ? "" : ",") + key;
    }
    auto op = NewOperation<std::monostate>(OperationKind::DownloadDependencies, name);
    Job job;
    job.op = op;
    job.downloads = true;
    job.autoRelease = autoReleaseHandle;
    job.prepare = [keys, mode](Job& j) { return MergeGroups(keys, mode, j.groups); };
    // After initialisation the groups can be worked out right away, so an unknown key or content
    // that is already present finishes before the handle is returned. Before it, everything waits
    // in the queue.
    if (Assets().init == detail::InitState::Succeeded) {
        // Marks that the prepare step is run here, ahead of the queue.
        job.prepared = true;
        if (auto error = job.prepare(job)) {
            return FinishNow(op, std::move(error), autoReleaseHandle);
        }
        // With the content store on, a remaining size of zero is trusted only once its catalog is
        // loaded; until then a job that has groups is queued.
        const bool catalogReady = !detail::ContentStore::IsOn() || job.groups.empty() ||
                                  detail::ContentStore::State() == detail::CatalogState::Loaded;
        if (catalogReady && detail::RemainingBytes(job.groups) == 0) {
            return FinishNow(op, std::nullopt, autoReleaseHandle);
        }
    }
    detail::Enqueue(std::move(job));
    return AsyncOperationHandle<>(op);
}

AsyncOperationHandle<bool> Addressables::ClearDependencyCacheAsync(const std::string& key, bool autoReleaseHandle)
{
    // Clearing takes effect during the call, and the returned operation is already finished.
    auto op = NewOperation<bool>(OperationKind::ClearCache, key);
    if (!AssetCatalog::HasKey(key)) {
        return FinishNow(op, InvalidKey(key), autoReleaseHandle);
    }
    bool cleared = false;
    for (const std::string& name : detail::GroupsOfKey(key)) {
        detail::Group& group = Assets().groups.at(name);
        if (group.remote) {
            // ClearGroup stands on the left of the || so that it runs for each remote group; the
            // other way round, it would be skipped once one group had been cleared.
            cleared = detail::ContentStore::ClearGroup(name) || cleared;
            continue;
        }
        // Read before the fields are reset; a partly downloaded group counts as something cleared.
        cleared = cleared || group.cached || group.downloaded > 0;
        group.cached = false;
        group.downloaded = 0;
    }
    // Set before FinishNow, so the result is in place when the operation completes.
    op->result = cleared;
    return FinishNow(op, std::nullopt, autoReleaseHandle);
}

} // namespace Engine::AddressableAssets
