/*
 * Fetches the remote catalogue and the bundles it lists, keeps them in the cache folder, and
 * checks bundles before their group counts as loaded. StartCatalogLoad sends the catalogue
 * request, Step applies the answer or falls back to the cached copy, and WaitForCatalog holds a
 * job back until that is settled. Transfer is then called again and again, each call taking in a
 * finished range and starting the next, and LoadBundles checks the finished files. State shared
 * between jobs lives in Assets(), while the sizes of the files on disk decide how much of a bundle
 * is there.
 */
#include "Platform/Engine/Addressables/ContentStore.h"

#include "Platform/Engine/Addressables/AddressablesState.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Reachability.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::AddressableAssets::detail {

namespace fs = std::filesystem;

namespace {

// SafeFileName refuses this name for bundles, because both kinds of file share one folder and a
// bundle would overwrite the catalogue copy.
constexpr const char* CatalogCacheFile = "catalog.json";
constexpr const char* PartSuffix = ".part";

// Cuts at the last slash and leaves that slash out: "a/b/catalog.json" gives "a/b". An id relative
// to it has to bring its own slash after the prefix.
std::string BaseOf(const std::string& url)
{
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(0, slash);
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    // Binary mode keeps the length equal to the file's byte count, which CheckBundle compares with
    // the catalogue.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target and renamed over it, so a crash never leaves a torn file.
bool WriteFileAtomically(const fs::path& path, const std::string& text)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file. A folder that could not be created also shows up here, as a failed
        // stream.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    return !ec;
}

std::int64_t FileSize(const fs::path& path)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // -1 stands for a missing or unreadable file, which keeps it apart from an empty file of 0
    // bytes.
    return ec ? -1 : static_cast<std::int64_t>(size);
}

// Compares the length only; the content is checked by CheckBundle.
bool IsWhole(const Bundle& bundle) { return FileSize(ContentStore::CachePath(bundle.file)) == bundle.size; }

void RefreshGroup(Group& group)
{
    // Works out size, downloaded and cached from the bundle list and the disk, so it has to run
    // after either changes. A group without bundles ends up with size 0 and counts as cached. The
    // loaded flag is left alone.
    group.size = 0;
    group.downloaded = 0;
    bool whole = true;
    for (const Bundle& bundle : group.bundles) {
        group.size += bundle.size;
        // The cap keeps progress within the total: a 120-byte file for a bundle of 100 bytes
        // counts as 100.
        group.downloaded += std::min(bundle.size, ContentStore::BytesOnDevice(bundle));
        whole = whole && IsWhole(bundle);
    }
    group.cached = whole;
}

std::string ResolveId(const std::string& id, const std::string& base)
{
    const std::string prefix = ContentStore::LoadPathPrefix;
    if (id.rfind(prefix, 0) == 0) {
        return base + id.substr(prefix.size());
    }
    return id;
}

// Reads the catalogue into the groups it lists; the failure's text when it is not one.
std::optional<std::string> ApplyCatalog(const std::string& text, const std::string& base)
{
    std::string parseError;
    const Json catalog = ParseJson(text, &parseError);
    if (!catalog.is_object()) {
        return parseError.empty() ? "not a JSON object" : parseError;
    }
    const auto ids = catalog.find("m_InternalIds");
    const auto groups = catalog.find("m_Groups");
    if (ids == catalog.end() || !ids->is_array() || groups == catalog.end() || !groups->is_array()) {
        return std::string("\"m_InternalIds\" or \"m_Groups\" is missing");
    }
    // Everything is read into a local map first, so a malformed entry returns an error before any
    // group has changed.
    std::map<std::string, std::vector<Bundle>> read;
    for (const Json& group : *groups) {
        if (!group.is_object() || !group.contains("m_Name") || !group["m_Name"].is_string() ||
            !group.contains("m_Bundles") || !group["m_Bundles"].is_array()) {
            return std::string("a group entry has no \"m_Name\" or \"m_Bundles\"");
        }
        // A group name listed twice collects the bundles of both entries.
        std::vector<Bundle>& bundles = read[group["m_Name"].get<std::string>()];
        for (const Json& entry : group["m_Bundles"]) {
            // An entry that is not an object yields null values, which the check below rejects.
            // The index has to be below the number of ids: with three ids, 2 passes and 3 is
            // refused.
            const Json id = entry.is_object() ? entry.value("m_InternalId", Json()) : Json();
            const Json size = entry.is_object() ? entry.value("m_Size", Json()) : Json();
            if (!id.is_number_unsigned() || id.get<std::size_t>() >= ids->size() || !size.is_number_integer() ||
                size.get<std::int64_t>() < 0 || !(*ids)[id.get<std::size_t>()].is_string()) {
                return std::string("a bundle entry has no valid \"m_InternalId\" or \"m_Size\"");
            }
            const std::string url = ResolveId((*ids)[id.get<std::size_t>()].get<std::string>(), base);
            const auto file = ContentStore::SafeFileName(url);
            if (!file) {
                return "the bundle address \"" + url + "\" does not name a plain file";
            }
            bundles.push_back(Bundle{url, *file, size.get<std::int64_t>()});
        }
    }
    for (auto& [name, bundles] : read) {
        // operator[] also creates groups that content never registered, so the catalogue can add
        // groups of its own.
        Group& group = Assets().groups[name];
        group.remote = true;
        group.bundles = std::move(bundles);
        RefreshGroup(group);
    }
    // Groups the catalogue does not list lose their bundles and get a flag. Without the flag an
    // empty bundle list would look like a finished download; with it, Transfer and LoadBundles can
    // report the group by name.
    for (auto& [name, group] : Assets().groups) {
        if (read.count(name) == 0) {
            group.remote = true;
            group.bundles.clear();
            group.missingFromCatalog = true;
        }
    }
    return std::nullopt;
}

void Fail(const std::string& error)
{
    // Failed is not final: StartCatalogLoad tries again from this state. The stored text is what
    // WaitForCatalog passes on to waiting jobs.
    Assets().catalog = CatalogState::Failed;
    Assets().catalogError = error;
    Debug::LogError("Addressables: " + error);
}

// The copy of the last good catalogue, for a device without network.
bool LoadCachedCatalog(const std::string& why)
{
    const auto cached = ReadFile(ContentStore::CachePath(CatalogCacheFile));
    if (!cached) {
        return false;
    }
    // Relative ids are resolved against the address set now. The state becomes Loaded only on
    // success; after a false return the caller has to record the failure.
    if (const auto error = ApplyCatalog(*cached, BaseOf(Assets().remoteCatalogUrl))) {
        Debug::LogWarning("Addressables: the cached catalogue is unusable (" + *error + ")");
        return false;
    }
    Debug::Log("Addressables: " + why + "; using the cached catalogue");
    Assets().catalog = CatalogState::Loaded;
    return true;
}

void EndCatalogFetch(const HttpRequest& request)
{
    const std::string& url = Assets().remoteCatalogUrl;
    if (!request.succeeded()) {
        const std::string why =
            "the remote catalogue " + url + " could not be fetched: " + request.error().value_or("");
        if (!LoadCachedCatalog(why)) {
            Fail(why);
        }
        return;
    }
    const std::string text = request.text();
    if (const auto error = ApplyCatalog(text, BaseOf(url))) {
        const std::string why = "the remote catalogue " + url + " is corrupt: " + *error;
        if (!LoadCachedCatalog(why)) {
            Fail(why);
        }
        return;
    }
    // Only text that was applied successfully gets here, so a corrupt answer cannot replace the
    // last good copy. If the write fails, the catalogue is still used and only the copy for later
    // is not renewed.
    if (!WriteFileAtomically(ContentStore::CachePath(CatalogCacheFile), text)) {
        Debug::LogWarning("Addressables: the catalogue could not be cached in " +
                          ContentStore::CachePath(CatalogCacheFile));
    }
    Assets().catalog = CatalogState::Loaded;
}

// What a cached bundle must be: a JSON document that names its group.
std::optional<std::string> CheckBundle(const std::string& groupName, const Bundle& bundle, const fs::path& path)
{
    const auto text = ReadFile(path);
    if (!text) {
        return "the bundle " + bundle.file + " of " + groupName + " is not in the cache";
    }
    // The length is compared before parsing, so a cut-off file is reported with both sizes and not
    // as a parse error.
    if (static_cast<std::int64_t>(text->size()) != bundle.size) {
        return "the bundle " + bundle.file + " of " + groupName + " has " + std::to_string(text->size()) +
               " bytes, the catalogue says " + std::to_string(bundle.size);
    }
    std::string parseError;
    const Json document = ParseJson(*text, &parseError);
    if (!document.is_object() || document.value("m_Group", std::string()) != groupName) {
        return "the bundle " + bundle.file + " of " + groupName + " is corrupt" +
               (parseError.empty() ? std::string() : ": " + parseError);
    }
    return std::nullopt;
}

void DropRequest(Job& job)
{
    // The file leaves the shared fetching set before its name is cleared, because the name is the
    // key to erase. If it stayed in the set, Transfer would go on waiting for a download that no
    // longer runs.
    if (!job.bundleFile.empty()) {
        Assets().fetching.erase(job.bundleFile);
    }
    job.request.reset();
    job.bundleFile.clear();
}

// Appends a received range to the partial file; a whole body (the server sent no range) replaces it.
std::optional<std::string> StoreRange(const Bundle& bundle, const HttpRequest& request)
{
    const fs::path part = ContentStore::CachePath(bundle.file + PartSuffix);
    std::error_code ec;
    fs::create_directories(part.parent_path(), ec);
    // With 40 of 100 bytes stored, appending a full 200 reply would leave 140 bytes with the start
    // doubled, so that reply truncates the file first.
    const bool whole = request.responseCode() == 200;
    std::ofstream out(part, std::ios::binary | (whole ? std::ios::trunc : std::ios::app));
    const auto& data = request.data();
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
        return "the bundle " + bundle.file + " could not be written to the cache";
    }
    return std::nullopt;
}

} // namespace

bool ContentStore::IsOn() { return !Assets().remoteCatalogUrl.empty(); }

// Without an address the answer is Off, whatever the stored catalogue state says.
CatalogState ContentStore::State() { return IsOn() ? Assets().catalog : CatalogState::Off; }

const std::string& ContentStore::Error() { return Assets().catalogError; }

std::string ContentStore::CachePath(const std::string& file)
{
    return (fs::path(Application::persistentDataPath()) / CacheFolder / file).string();
}

std::optional<std::string> ContentStore::SafeFileName(const std::string& url)
{
    std::string path = url;
    // Query and fragment are cut before the name is taken: "x/pack.bundle?v=2" gives
    // "pack.bundle".
    if (const auto query = path.find_first_of("?#"); query != std::string::npos) {
        path.resize(query);
    }
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name comes from catalogue data and becomes a path in the cache folder. Refusing ".."
    // here, and separators and colons through the character list below, keeps the path inside that
    // folder.
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string::npos) {
        return std::nullopt;
    }
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
    if (!plain || name == CatalogCacheFile) {
        return std::nullopt;
    }
    return name;
}

std::int64_t ContentStore::BytesOnDevice(const Bundle& bundle)
{
    // The finished file takes precedence over the partial one. When neither exists, the -1 from
    // FileSize is raised to 0.
    const std::int64_t whole = FileSize(CachePath(bundle.file));
    if (whole >= 0) {
        return whole;
    }
    return std::max<std::int64_t>(0, FileSize(CachePath(bundle.file + PartSuffix)));
}

void ContentStore::StartCatalogLoad()
{
    auto& s = Assets();
    // A call while loading or loaded does nothing, so several jobs can ask for the catalogue and
    // share one fetch.
    if (!IsOn() || s.catalog == CatalogState::Loading || s.catalog == CatalogState::Loaded) {
        return;
    }
    s.catalogError.clear();
    // Offline, the outcome is settled within this call: the state is Loaded or Failed on return,
    // never Loading.
    if (Reachability::IsOffline()) {
        if (!LoadCachedCatalog("the device has no network")) {
            // What a device without network and a fresh install is: a notice, not a fault.
            Assets().catalog = CatalogState::Failed;
            Assets().catalogError = "the device has no network and no catalogue is cached";
            Debug::LogWarning("Addressables: " + Assets().catalogError);
        }
        return;
    }
    s.catalog = CatalogState::Loading;
    s.catalogRequest = HttpRequest::Get(s.remoteCatalogUrl);
    s.catalogRequest->Send();
}

void ContentStore::Step()
{
    auto& s = Assets();
    if (s.catalog != CatalogState::Loading || s.catalogRequest == nullptr || !s.catalogRequest->isDone()) {
        return;
    }
    // The request moves into a local pointer, which keeps it alive while its answer is read and
    // leaves the shared slot free for a later fetch.
    const std::shared_ptr<HttpRequest> request = std::move(s.catalogRequest);
    s.catalogRequest.reset();
    EndCatalogFetch(*request);
}

bool ContentStore::WaitForCatalog(Job& job, std::optional<std::string>& error)
{
    // True means the job has to keep waiting. False means it can go on, or has failed if error is
    // set.
    switch (State()) {
    case CatalogState::Off:
    case CatalogState::Loaded: return false;
    case CatalogState::Loading: return true;
    case CatalogState::NotLoaded:
    case CatalogState::Failed:
        // Each job may start one load itself. If that load fails at once, as it does offline
        // without a cached copy, the recursive call finds catalogTried set and reports the error
        // instead of trying forever.
        if (job.catalogTried) {
            error = "The remote catalogue is not available: " + Assets().catalogError;
            return false;
        }
        job.catalogTried = true;
        StartCatalogLoad();
        return State() == CatalogState::Loading || WaitForCatalog(job, error);
    }
    return false;
}

void ContentStore::Cancel(Job& job)
{
    // Bytes of the aborted range are lost, but ranges stored earlier stay in the partial file, so
    // a later download resumes after them.
    if (job.request != nullptr && !job.request->isDone()) {
        job.request->Abort();
    }
    DropRequest(job);
}

bool ContentStore::Transfer(Job& job, std::int64_t budget, std::optional<std::string>& error)
{
    auto& s = Assets();
    // Takes in the finished request before looking for more work. True means that no remote bundle
    // of the job's groups is left to fetch; false without an error means call again in a later
    // step, and false with an error means the job failed.
    if (job.request != nullptr) {
        if (!job.request->isDone()) {
            return false;
        }
        // DropRequest clears these fields of the job, so the request and the group name are copied
        // first.
        const std::shared_ptr<HttpRequest> request = job.request;
        const std::string groupName = job.bundleGroup;
        DropRequest(job);
        Group& group = s.groups.at(groupName);
        // The bundle is looked up again by address because a new catalogue may have replaced the
        // list while the request ran; a pointer kept from the start could dangle.
        const auto bundle = std::find_if(group.bundles.begin(), group.bundles.end(),
                                         [&request](const Bundle& b) { return b.url == request->url(); });
        if (bundle == group.bundles.end()) {
            error = "the catalogue changed while " + groupName + " downloaded";
            return false;
        }
        if (!request->succeeded()) {
            error = "Unable to download " + bundle->file + " of " + groupName + ": " + request->error().value_or("");
            return false;
        }
        if (auto failed = StoreRange(*bundle, *request)) {
            error = std::move(failed);
            return false;
        }
        const fs::path part = CachePath(bundle->file + PartSuffix);
        const std::int64_t have = FileSize(part);
        // A partial file that grew too long also goes to the check, which refuses it for its
        // length.
        if (have >= bundle->size) {
            std::error_code ec;
            // The check runs on the partial file, so content that fails it never gets the final
            // name. Removing the corrupt file makes the next download begin at byte 0.
            if (const auto corrupt = CheckBundle(groupName, *bundle, part)) {
                fs::remove(part, ec);
                error = *corrupt;
                RefreshGroup(group);
                return false;
            }
            fs::rename(part, CachePath(bundle->file), ec);
        }
        RefreshGroup(group);
    }
    // The search starts from the first group on each call and stops at the first bundle that is
    // not whole, so a job has at most one request running.
    for (const std::string& name : job.groups) {
        Group& group = s.groups.at(name);
        if (!group.remote) {
            continue;
        }
        if (group.missingFromCatalog) {
            error = "The group " + name + " is not in the remote catalogue";
            return false;
        }
        for (const Bundle& bundle : group.bundles) {
            if (IsWhole(bundle)) {
                continue;
            }
            if (s.fetching.count(bundle.file) != 0 || budget <= 0) {
                return false; // another download brings it, or downloads stand still
            }
            const std::int64_t from = std::min(BytesOnDevice(bundle), bundle.size);
            // The end of an HTTP byte range is inclusive, hence the minus one. A bundle of 100
            // bytes with a budget of 40 is fetched as 0-39, 40-79 and 80-99.
            const std::int64_t to = std::min(bundle.size, from + budget) - 1;
            job.request = HttpRequest::Get(bundle.url);
            job.request->SetRequestHeader("Range", "bytes=" + std::to_string(from) + "-" + std::to_string(to));
            job.bundleFile = bundle.file;
            job.bundleGroup = name;
            s.fetching.insert(bundle.file);
            // A bundle can take many ranges, so the job remembers which groups it has counted and
            // raises each group's counter once.
            if (std::find(job.countedGroups.begin(), job.countedGroups.end(), name) == job.countedGroups.end()) {
                job.countedGroups.push_back(name);
                s.downloadCounts[name] += 1;
            }
            // The answer is taken in by a later call, even if the request should finish at once.
            job.request->Send();
            return false;
        }
    }
    return true;
}

std::optional<std::string> ContentStore::LoadBundles(const std::vector<std::string>& groups)
{
    for (const std::string& name : groups) {
        Group& group = Assets().groups.at(name);
        // A loaded group is not read again until an unload or ClearGroup resets its flag.
        if (!group.remote || group.loaded) {
            continue;
        }
        if (group.missingFromCatalog) {
            return "The group " + name + " is not in the remote catalogue";
        }
        for (const Bundle& bundle : group.bundles) {
            const fs::path path = CachePath(bundle.file);
            if (auto error = CheckBundle(name, bundle, path)) {
                // A damaged file is fetched again by the next download.
                std::error_code ec;
                // Deleting the file and refreshing the group takes it out of the cached state.
                // Groups earlier in the list that passed keep their loaded flag although the call
                // fails.
                fs::remove(path, ec);
                RefreshGroup(group);
                return error;
            }
        }
        // Set only after each bundle of the group has passed its check.
        group.loaded = true;
    }
    return std::nullopt;
}

bool ContentStore::ClearGroup(const std::string& name)
{
    Group& group = Assets().groups.at(name);
    bool cleared = false;
    for (const Bundle& bundle : group.bundles) {
        std::error_code ec;
        // The removal stands left of the || on purpose: the other way round, the first success
        // would short-circuit the rest and leave files behind. The result is true when at least
        // one file was deleted.
        cleared = fs::remove(CachePath(bundle.file), ec) || cleared;
        cleared = fs::remove(CachePath(bundle.file + PartSuffix), ec) || cleared;
    }
    group.loaded = false;
    RefreshGroup(group);
    return cleared;
}

} // namespace Engine::AddressableAssets::detail
