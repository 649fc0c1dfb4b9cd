/*
 * Steps queued operations to completion: Enqueue stamps a job with the current frame, and
 * TweenStep advances it on later frames until Finish settles its operation. A job waits for
 * initialisation, runs its prepare function once, may wait for the catalogue and transfer groups,
 * then spends its work frames or follows a scene load. The step functions return true when the job
 * is over and false when it must stay queued. State sits in the single AssetSystem behind
 * Assets(), while a separate world generation marks operations that outlived a Reset. Listeners
 * run inside Finish, so they can queue, release or reset in the middle of a step.
 */
#include "Platform/Engine/Addressables/AddressablesRunner.h"

#include "Platform/Engine/Addressables/AddressablesState.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/Time.h"

#include <algorithm>
#include <exception>

namespace Engine::AddressableAssets::detail {

namespace {

// Kept outside AssetSystem because Reset replaces that whole struct, and a counter stored in it
// would fall back to its starting value and match old operations again.
std::uint64_t& WorldGeneration()
{
    static std::uint64_t generation = 1;
    return generation;
}

} // namespace

AssetSystem& Assets()
{
    static AssetSystem system;
    return system;
}

std::uint64_t CurrentWorld() { return WorldGeneration(); }

void LogInvalidHandleUse(const char* what)
{
    Debug::LogError(std::string("Addressables: ") + what + " used on an empty operation handle");
}

void EnsureRunner() { (void)AddressablesRunner::Instance(); }

AddressablesRunner& AddressablesRunner::Instance()
{
    static AddressablesRunner runner;
    // The comma expression registers the runner during the static's one-time initialisation, so
    // later calls return the runner without adding it to the world again.
    static const bool registered = (World::AddSubsystem(runner), true);
    (void)registered;
    return runner;
}

// Assigns a fresh state into the same object, so references from Assets() stay valid across a
// reset. The new generation makes ReleaseNow reject handles from before it and tells a running
// TweenStep to stop.
void AddressablesRunner::Reset()
{
    Assets() = AssetSystem{};
    ++WorldGeneration();
}

// The kinds that Finish enters in the held list on success and that ReleaseNow counts per key.
// Downloads, size queries and initialisation take part in neither.
bool IsHeldKind(OperationKind kind)
{
    return kind == OperationKind::LoadAsset || kind == OperationKind::Instantiate || kind == OperationKind::LoadScene;
}

// Entries win over groups of the same name. An entry with no group, or with an unregistered one,
// gives an empty list, and so does an unknown key, so an empty answer doesn't prove the key
// exists. Names returned here are present in the group map, as the at() lookups elsewhere need.
std::vector<std::string> GroupsOfKey(const std::string& key)
{
    const AssetSystem& s = Assets();
    if (const auto entry = s.entries.find(key); entry != s.entries.end()) {
        if (!entry->second.group.empty() && s.groups.count(entry->second.group) != 0) {
            return {entry->second.group};
        }
        return {};
    }
    if (s.groups.count(key) != 0) {
        return {key};
    }
    return {};
}

// Counts what is left of the uncached groups: sizes 1000 and 500 with 400 bytes of the first
// downloaded give 600 + 500 = 1100. A name missing from the group map throws from at(), and a name
// listed twice counts twice.
std::int64_t RemainingBytes(const std::vector<std::string>& groups)
{
    std::int64_t remaining = 0;
    for (const std::string& name : groups) {
        const Group& group = Assets().groups.at(name);
        if (!group.cached) {
            remaining += std::max<std::int64_t>(0, group.size - group.downloaded);
        }
    }
    return remaining;
}

void StartInitialization()
{
    AssetSystem& s = Assets();
    // A failed initialisation passes this test, so the next queued operation starts another
    // attempt.
    if (s.init == InitState::Running || s.init == InitState::Succeeded) {
        return;
    }
    s.init = InitState::Running;
    s.initFramesLeft = s.initFrames;
    s.initStartFrame = Time::frameCount();
    ContentStore::StartCatalogLoad();
}

void Enqueue(Job job)
{
    StartInitialization();
    // The stamp holds the job back until a later frame, even when it is queued before this frame's
    // tween step.
    job.startFrame = Time::frameCount();
    Assets().jobs.push_back(std::move(job));
}

// Marks the operation and drops its result, but leaves a running job in the queue; TweenStep
// cancels that job when it next reaches it. An empty, already released or pre-reset operation is
// logged and otherwise left alone.
void ReleaseNow(const std::shared_ptr<OperationBase>& op)
{
    if (op == nullptr || op->released || op->world != CurrentWorld()) {
        Debug::LogError("Addressables: Release of an invalid operation handle" +
                        (op != nullptr && !op->key.empty() ? " (" + op->key + ")" : std::string()));
        return;
    }
    op->released = true;
    // The instance is destroyed before DropResult, since the result is the reference used to find
    // it.
    if (op->kind == OperationKind::Instantiate && op->status == AsyncOperationStatus::Succeeded) {
        if (auto* typed = dynamic_cast<Operation<Ref<GameObject>>*>(op.get())) {
            Object::Destroy(typed->result.get());
        }
    }
    op->DropResult();
    if (IsHeldKind(op->kind)) {
        Assets().releaseCounts[op->key] += 1;
    }
}

// Settles status, error and progress before raising the completion event, so listeners see a
// finished operation. A failure leaves the progress where the last step put it.
void Finish(Job& job, std::optional<std::string> error)
{
    OperationBase& op = *job.op;
    op.done = true;
    op.status = error ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
    op.error = std::move(error);
    if (op.status == AsyncOperationStatus::Succeeded) {
        op.percent = 1.0f;
        if (IsHeldKind(op.kind)) {
            // Held entries are weak pointers, so this list doesn't keep an operation alive.
            Assets().held.push_back(job.op);
        }
    }
    // Keep the operation alive through its listeners, one of which may drop the last handle.
    const std::shared_ptr<OperationBase> keep = job.op;
    try {
        op.RaiseCompleted();
    } catch (...) {
        // A throwing listener is logged here, so the exception can't abort the step and lose the
        // jobs still waiting in TweenStep's local lists.
        Debug::LogException(std::current_exception());
    }
    // Checked after the listeners because one may already have released the handle or reset the
    // world; a second release would log an error.
    if (job.autoRelease && !op.released && op.world == CurrentWorld()) {
        ReleaseNow(keep);
    }
}

void AddressablesRunner::TweenStep()
{
    AssetSystem& s = Assets();
    const std::int64_t frame = Time::frameCount();
    // Frames are counted from the one after the start. With one frame, an initialisation begun in
    // frame 10 ends in frame 11, before the jobs below run, so waiting jobs can proceed in that
    // same step.
    if (s.init == InitState::Running && s.initStartFrame < frame && --s.initFramesLeft <= 0) {
        s.initError = s.initFailure;
        s.init = s.initFailure ? InitState::Failed : InitState::Succeeded;
    }
    ContentStore::Step();

    // Listeners may start new jobs while these run; those join the list behind them.
    std::vector<Job> running = std::move(s.jobs);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before listeners
    // append to it.
    s.jobs.clear();
    const std::uint64_t world = CurrentWorld();
    std::vector<Job> kept;
    for (Job& job : running) {
        if (world != CurrentWorld()) {
            return; // a listener reset the world
        }
        if (job.op->released) {
            ContentStore::Cancel(job);
            continue;
        }
        if (job.startFrame >= frame || !Advance(job)) {
            kept.push_back(std::move(job));
        }
    }
    // Repeats the check for a reset made by the last job's listener. Without it, jobs of the old
    // world would be merged into the new state.
    if (world != CurrentWorld()) {
        return;
    }
    // Jobs queued by listeners go behind the kept ones, which preserves starting order.
    std::move(s.jobs.begin(), s.jobs.end(), std::back_inserter(kept));
    s.jobs = std::move(kept);
    s.held.erase(std::remove_if(s.held.begin(), s.held.end(),
                                [](const std::weak_ptr<OperationBase>& w) {
                                    const auto op = w.lock();
                                    return op == nullptr || op->released;
                                }),
                 s.held.end());
}

// A job that leaves the initialisation wait falls through to the switch and takes its first real
// step in the same frame, so the wait itself costs it no extra frame.
bool AddressablesRunner::Advance(Job& job)
{
    if (job.phase == Phase::WaitInit) {
        AssetSystem& s = Assets();
        if (s.init == InitState::NotStarted) {
            StartInitialization();
            return false;
        }
        if (s.init == InitState::Running) {
            return false;
        }
        if (s.init == InitState::Failed) {
            const std::string text = s.initError.value_or(std::string());
            Finish(job, job.op->kind == OperationKind::Initialize ? text : "Initialization failed: " + text);
            return true;
        }
        if (job.op->kind == OperationKind::Initialize) {
            Finish(job, std::nullopt);
            return true;
        }
        if (EnterPhaseAfterInit(job)) {
            return true;
        }
    }
    switch (job.phase) {
    case Phase::Catalog: return CatalogStep(job);
    case Phase::Transfer: return Transfer(job);
    case Phase::Work: return Work(job);
    case Phase::Scene: return SceneStep(job);
    case Phase::WaitInit: break;
    }
    return false;
}

// The prepare function must run before the groups are examined, because it fills them in. Its
// failure text finishes the job before any download or work starts.
bool AddressablesRunner::EnterPhaseAfterInit(Job& job)
{
    if (!job.prepared && job.prepare) {
        job.prepared = true;
        if (auto error = job.prepare(job)) {
            Finish(job, std::move(error));
            return true;
        }
    }
    job.prepared = true;
    if (ContentStore::IsOn() && HasRemoteGroups(job)) {
        job.phase = Phase::Catalog;
        return CatalogStep(job);
    }
    return EnterWorkPhase(job);
}

// With a remote catalogue every content group is one of its groups.
bool AddressablesRunner::HasRemoteGroups(const Job& job) { return !job.groups.empty(); }

// Returns false while the catalogue is pending. Afterwards a catalogue error takes precedence over
// missing groups, and of those the first one in the job's order is reported.
bool AddressablesRunner::CatalogStep(Job& job)
{
    std::optional<std::string> error;
    if (ContentStore::WaitForCatalog(job, error)) {
        return false;
    }
    for (const std::string& name : job.groups) {
        if (!error && Assets().groups.at(name).missingFromCatalog) {
            error = "The group " + name + " is not in the remote catalogue";
        }
    }
    if (error) {
        Finish(job, std::move(error));
        return true;
    }
    return EnterWorkPhase(job);
}

// A download with nothing left to fetch finishes right here; a load whose content is present goes
// straight on to its load phase.
bool AddressablesRunner::EnterWorkPhase(Job& job)
{
    const bool fetch = job.downloads && RemainingBytes(job.groups) > 0;
    if (fetch) {
        job.phase = Phase::Transfer;
        job.transferred = job.op->kind != OperationKind::DownloadDependencies;
        job.op->totalBytes = RemainingBytes(job.groups);
        return false;
    }
    if (job.op->kind == OperationKind::DownloadDependencies) {
        Finish(job, std::nullopt);
        return true;
    }
    return EnterLoadPhase(job);
}

// Bundles are loaded before the phase changes, so a bundle error ends the job without spending any
// work frames.
bool AddressablesRunner::EnterLoadPhase(Job& job)
{
    if (job.downloads && job.op->kind != OperationKind::DownloadDependencies) {
        if (auto error = ContentStore::LoadBundles(job.groups)) {
            Finish(job, std::move(error));
            return true;
        }
    }
    job.phase = job.op->kind == OperationKind::LoadScene ? Phase::Scene : Phase::Work;
    return false;
}

// A load that had to transfer splits its progress: transfer fills 0 to 0.5 and work 0.5 to 1. Half
// the bytes reads 0.25, and the first of two work frames reads 0.75. A pure download uses the
// whole range.
void AddressablesRunner::SetProgress(Job& job, float fraction)
{
    if (job.op->kind == OperationKind::DownloadDependencies) {
        job.op->percent = fraction;
    } else if (job.phase == Phase::Transfer) {
        job.op->percent = 0.5f * fraction;
    } else {
        job.op->percent = job.transferred ? 0.5f + 0.5f * fraction : fraction;
    }
}

bool AddressablesRunner::Transfer(Job& job)
{
    AssetSystem& s = Assets();
    OperationBase& op = *job.op;
    if (Reachability::IsOffline()) {
        if (s.offlineDownloadsFail) {
            for (const std::string& name : job.groups) {
                if (!s.groups.at(name).cached) {
                    Finish(job, "Unable to download \"" + name + "\": the network is unreachable");
                    return true;
                }
            }
        }
        // Being offline otherwise just pauses the job; the bytes already counted on its groups
        // remain, and the transfer goes on from there.
        return false;
    }
    // The budget is per job and per step, and is spent on the groups in list order. What one group
    // leaves over goes to the next in the same step.
    std::int64_t budget = s.downloadSpeed;
    if (ContentStore::IsOn()) {
        std::optional<std::string> error;
        ContentStore::Transfer(job, budget, error);
        if (error) {
            Finish(job, std::move(error));
            return true;
        }
        budget = 0; // the remote groups move through their own requests
    }
    for (const std::string& name : job.groups) {
        Group& group = s.groups.at(name);
        if (group.cached || group.remote) {
            continue;
        }
        // Tested before bytes move, so the failure shows up on the step after the threshold is
        // reached. At 262144 bytes per step and a threshold of 300000, a group of 1000000 bytes
        // moves twice, to 524288, and fails on the third step.
        if (const auto failure = s.downloadFailures.find(name);
            failure != s.downloadFailures.end() && group.downloaded >= failure->second.afterBytes) {
            // A broken transfer leaves nothing of the group on the device.
            group.downloaded = 0;
            Finish(job, failure->second.error);
            return true;
        }
        if (budget <= 0) {
            break;
        }
        const std::int64_t take = std::min(budget, std::max<std::int64_t>(0, group.size - group.downloaded));
        // Counts a download once per job and group, when its first bytes move, however many steps
        // the transfer takes.
        if (take > 0 &&
            std::find(job.countedGroups.begin(), job.countedGroups.end(), name) == job.countedGroups.end()) {
            job.countedGroups.push_back(name);
            s.downloadCounts[name] += 1;
        }
        group.downloaded += take;
        budget -= take;
        if (group.downloaded >= group.size) {
            group.downloaded = group.size;
            group.cached = true;
        }
    }
    const std::int64_t remaining = RemainingBytes(job.groups);
    // The total grows if more remains than when the transfer began, which keeps the downloaded
    // figure from going negative.
    op.totalBytes = std::max(op.totalBytes, remaining);
    op.downloadedBytes = op.totalBytes - remaining;
    SetProgress(job, op.totalBytes > 0 ? static_cast<float>(static_cast<double>(op.downloadedBytes) /
                                                            static_cast<double>(op.totalBytes))
                                       : 1.0f);
    if (remaining > 0) {
        return false;
    }
    if (op.kind == OperationKind::DownloadDependencies) {
        Finish(job, std::nullopt);
        return true;
    }
    return EnterLoadPhase(job);
}

// Spends one work frame per step and finishes on the step that uses up the last. With two frames,
// progress goes 0.5, then 1. Configured failures are looked up after the frames, so a failing load
// takes as long as a successful one.
bool AddressablesRunner::Work(Job& job)
{
    AssetSystem& s = Assets();
    job.framesLeft -= 1;
    SetProgress(job, job.framesTotal > 0
                         ? 1.0f - static_cast<float>(std::max(0, job.framesLeft)) / static_cast<float>(job.framesTotal)
                         : 1.0f);
    if (job.framesLeft > 0) {
        return false;
    }
    const auto& failures = job.sizeQuery ? s.sizeFailures : s.loadFailures;
    if (const auto failure = failures.find(job.op->key); failure != failures.end()) {
        Finish(job, failure->second);
        return true;
    }
    // A job without a deliver function succeeds as soon as its frames are over.
    Finish(job, job.deliver ? job.deliver() : std::nullopt);
    return true;
}

bool AddressablesRunner::SceneStep(Job& job)
{
    AssetSystem& s = Assets();
    // The null operation marks the first step, so the failure and registration checks and the
    // start of the load happen once; later steps just follow its progress.
    if (job.sceneOperation == nullptr) {
        if (const auto failure = s.loadFailures.find(job.op->key); failure != s.loadFailures.end()) {
            Finish(job, failure->second);
            return true;
        }
        if (!SceneManager::HasScene(job.sceneName)) {
            Finish(job, "Scene \"" + job.sceneName + "\" is not registered (key \"" + job.op->key + "\")");
            return true;
        }
        job.sceneOperation = SceneManager::LoadSceneAsync(job.sceneName);
        job.sceneOperation->SetAllowSceneActivation(job.activateOnLoad);
        if (job.onSceneStarted) {
            job.onSceneStarted(job.sceneOperation);
        }
    }
    const AsyncOperation& scene = *job.sceneOperation;
    SetProgress(job, scene.progress());
    // With activation held, the scene stops at 0.9 and would not report done, so reaching that
    // value completes the operation instead.
    const bool ready = job.activateOnLoad ? scene.isDone() : scene.progress() >= 0.9f;
    if (!ready) {
        return false;
    }
    Finish(job, std::nullopt);
    return true;
}

} // namespace Engine::AddressableAssets::detail
