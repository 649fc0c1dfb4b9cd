/*
 * Drives the overlay from a scene location to a visible, clickable promotion. Registering a
 * location starts a routine that waits for the catalogue, picks a game, caches its media and then
 * calls Activate. Activate finds the placement for the location and screen orientation, then shows
 * the video or, failing that, the picture. One activation is tracked at a time, and a new one
 * stops the one before. The catalogue and the location are static, so they are shared by all
 * instances.
 */
#include "CrossPromotions/Scripts/PromotionManager.h"

#include "CrossPromotions/Scripts/CrossPromotions.h"
#include "CrossPromotions/Scripts/MetadataFetchService.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/DataManagement/PlayerPrefsData.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Natives/Android/AppInstallsRepo.h"
#include "Core/Scripts/Core/Networking/Storage.h"
#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RawImage.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/VideoPlayer.h"

namespace QVR::CrossPromotions {

using Core::Logging::QVLog;

namespace {

constexpr const char* ShowCountKey = "CP_WeeklyShowCount";
constexpr double ResumeActivationAfter = 5.0; // scaled seconds since launch

// Null passes through, and Show ignores null, so a template lacking the video object or a label
// needs no checks by the caller.
Engine::GameObject* Child(const Engine::GameObject* parent, const char* name)
{
    if (parent == nullptr) {
        return nullptr;
    }
    Engine::Transform* child = parent->transform().Find(name);
    return child != nullptr ? &child->gameObject() : nullptr;
}

void Show(Engine::GameObject* object, bool shown)
{
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// https, or the store app's own scheme: a promoted game's link opens nothing else.
bool OpensSafely(const std::string& url)
{
    // The comparison is case-sensitive and anchored at the start of the text.
    if (url.rfind("https://", 0) == 0) {
        return true;
    }
    const CoreConfig* config = CoreConfig::Instance();
    switch (config != nullptr ? config->platform() : CoreConfig::Platform::Google_PlayStore) {
    case CoreConfig::Platform::Amazon_AppStore: return url.rfind("amzn://", 0) == 0;
    case CoreConfig::Platform::Apple_AppStore: return url.rfind("itms-apps://", 0) == 0;
    default: return url.rfind("market://", 0) == 0;
    }
}

// A square screen counts as portrait.
bool Landscape() { return Engine::Screen::width() > Engine::Screen::height(); }

} // namespace

void PromotionManager::ResetStatics()
{
    metadata.reset();
    CurrentSceneLocation.reset();
}

Engine::RectTransform* PromotionManager::VideoRect() const
{
    return _video ? &Engine::RectTransform::Of(*_video) : nullptr;
}

void PromotionManager::Awake()
{
    _video.Reset(Child(&gameObject(), "Video"));
    Show(_video.get(), false);
    const CoreConfig* config = CoreConfig::Instance();
    const bool googlePlay = (config != nullptr ? config->platform() : CoreConfig::Platform::Google_PlayStore) ==
                            CoreConfig::Platform::Google_PlayStore;
    // Exactly one of the two labels is switched on, by store; a missing configuration counts as
    // Google Play.
    Show(Child(_video.get(), "CTA_Ad"), googlePlay);
    Show(Child(_video.get(), "CTA_Play"), !googlePlay);
}

void PromotionManager::Start()
{
    if (!_video) {
        return;
    }
    _player.Reset(_video->GetComponent<Engine::VideoPlayer>());
    if (_player) {
        _errorListener = _player->errorReceived.Listen(
            [this](Engine::VideoPlayer& source, const std::string& message) { OnVideoErrorReceived(source, message); });
    }
    if (auto* button = _video->GetComponent<Engine::Button>()) {
        _clickListener = button->onClick.Listen([this] { OnVideoClicked(); });
    }
}

// Label hiding works only after Awake, which finds the video object; before that the child lookups
// yield null and nothing is hidden.
void PromotionManager::Init()
{
    MetadataFetched = false;
    // The callback can arrive after a download, when this component may be gone, so it holds a
    // reference it can test instead of a bare this.
    Engine::Ref<PromotionManager> self(this);
    MetadataFetchService::SetMetadata([self](std::shared_ptr<MetaData> data) {
        if (self) {
            self->OnMetadataUpdate(std::move(data));
        }
    });
    if (promoConfig && promoConfig->disableLabel) {
        Show(Child(_video.get(), "CTA_Ad"), false);
        Show(Child(_video.get(), "CTA_Play"), false);
    }
}

void PromotionManager::OnMetadataUpdate(std::shared_ptr<MetaData> data)
{
    metadata = std::move(data);
    // Set even when the data is null: the waiting activation then proceeds, finds no eligible game
    // and ends instead of waiting on.
    MetadataFetched = true;
}

void PromotionManager::RegisterSceneLocation(std::optional<std::string> location)
{
    if (location == CurrentSceneLocation) {
        return;
    }
    CurrentSceneLocation = location;
    // Stops an activation still waiting or caching for the previous location before the new one is
    // handled.
    if (activationCoroutine_) {
        StopCoroutine(*activationCoroutine_);
        activationCoroutine_.reset();
    }
    if (!location || location->empty()) {
        Activate(nullptr);
        return;
    }
    BeginActivation();
}

void PromotionManager::BeginActivation()
{
    if (activationCoroutine_) {
        StopCoroutine(*activationCoroutine_);
        activationCoroutine_.reset();
    }
    const Engine::RoutineHandle handle = StartCoroutine(ActivateAsync(Engine::Ref<PromotionManager>(this)));
    // The routine may finish inside StartCoroutine, and its own reset then comes before this
    // assignment. Storing a finished handle would leave IsActivating true.
    if (IsRoutineRunning(handle)) {
        activationCoroutine_ = handle;
    }
}

Engine::Routine PromotionManager::ActivateAsync(Engine::Ref<PromotionManager> self)
{
    // Also ends when the component is gone, so the routine does not wait for a flag nobody can
    // set.
    co_await Engine::WaitUntil([self] { return !self || self->MetadataFetched; });
    if (!self) {
        co_return;
    }
    if (std::shared_ptr<GameData> game = self->GetEligibleGameData()) {
        // Made outside the co_await: g++ 12 may destroy a by-value argument built inside it twice.
        Engine::Routine caching = GameData::CacheAsync(game);
        co_await std::move(caching);
        // Caching can take many frames, so the component is tested again before use.
        if (!self) {
            co_return;
        }
        self->Activate(game);
        // Activate has just applied the placement's size, so the portrait adjustment must be
        // allowed to run again.
        self->_overrideVideoSize = false;
        self->OverrideVideoSizeIfRequired();
    }
    self->activationCoroutine_.reset();
}

std::shared_ptr<GameData> PromotionManager::GetEligibleGameData() const
{
    if (!metadata || metadata->GamesData.empty()) {
        return nullptr;
    }
    QVLog::QVR.Log("currentGameData >> " + (currentGameData ? currentGameData->packageId : std::string()));
    // A game once shown stays the choice, without another installed check, even after the overlay
    // was hidden or the catalogue replaced.
    if (currentGameData) {
        return currentGameData;
    }
    for (const auto& game : metadata->GamesData) {
        if (!Core::Utils::AppInstallsRepo::IsInstalled(game->packageId)) {
            return game;
        }
        QVLog::QVR.Log("INSTALLED PACKAGES >> Promo package already installed" + game->packageId);
    }
    return nullptr;
}

// Hides the overlay first, so each early return leaves nothing on screen. Passing null is the way
// to hide it; the current game is kept.
void PromotionManager::Activate(std::shared_ptr<GameData> game)
{
    currentPlacement.reset();
    Show(_video.get(), false);
    if (!game || !metadata) {
        return;
    }
    const std::vector<Placement>& layouts = Landscape() ? metadata->Placements : metadata->PlacementsPortrait;
    const Placement* placement = nullptr;
    for (const Placement& entry : layouts) {
        // Names must match exactly, and the first match wins when several entries share a name.
        if (CurrentSceneLocation && entry.name == *CurrentSceneLocation) {
            placement = &entry;
            break;
        }
    }
    if (placement == nullptr || !_video) {
        return;
    }
    Show(_video.get(), true);
    Lay(*placement);
    // The picture is tried only when the video cannot be used. With neither, the nested call hides
    // the overlay and returns at its null check.
    if (!ShowVideo(*game) && !ShowImage(game.get())) {
        Activate(nullptr);
        return;
    }
    currentPlacement = *placement;
    currentGameData = game;
    if (QVRManager* host = QVRManager::Instance()) {
        host->SetCanvasScaler();
    }
    auto& prefs = Core::DataManagement::PlayerPrefsData::Instance();
    prefs.SetInt(ShowCountKey, prefs.GetInt(ShowCountKey, -1) + 1);
}

void PromotionManager::Lay(const Placement& placement)
{
    Engine::RectTransform& rect = Engine::RectTransform::Of(*_video);
    // Equal minimum and maximum anchors pin the rectangle to a point, so the size delta is its
    // full size: (320, 180) gives 320 by 180.
    rect.SetAnchorMin(placement.anchor);
    rect.SetAnchorMax(placement.anchor);
    rect.SetSizeDelta(placement.size);
    rect.SetPivot(placement.pivot);
    rect.SetAnchoredPosition(placement.position);
}

bool PromotionManager::ShowVideo(const GameData& game)
{
    if (!_player || !game.IsVideoCached()) {
        return false;
    }
    // Only the address is set here. True means the file exists, not that it plays; playback errors
    // arrive later in OnVideoErrorReceived.
    _player->url = Engine::Application::persistentDataPath() + "/" + game.videoPath;
    return true;
}

bool PromotionManager::ShowImage(const GameData* game)
{
    if (game == nullptr || !game->IsImageCached() || Engine::Application::platform() == Engine::RuntimePlatform::tvOS ||
        !_video) {
        return false;
    }
    auto* image = _video->GetComponent<Engine::RawImage>();
    if (image == nullptr) {
        return false;
    }
    if (_player) {
        _player->Stop(); // the picture stands in for the video
    }
    image->SetTexture(game->imageTexture);
    return true;
}

void PromotionManager::Update() { OverrideVideoSizeIfRequired(); }

// Runs every frame but acts only while the video plays, when its dimensions are read. A 720 by
// 1280 video replaces the placement's size once; a 1280 by 720 one keeps it, and the check goes
// on.
void PromotionManager::OverrideVideoSizeIfRequired()
{
    if (_overrideVideoSize || !_player || !_player->isPlaying() || !_video) {
        return;
    }
    if (_player->width() < _player->height()) {
        Engine::RectTransform::Of(*_video).SetSizeDelta(
            {static_cast<float>(_player->width()), static_cast<float>(_player->height())});
        _overrideVideoSize = true;
    }
}

void PromotionManager::OnVideoErrorReceived(Engine::VideoPlayer& source, const std::string& message)
{
    QVLog::QVR.LogError(message);
    // Falls back to the picture already in memory; the overlay is hidden only when that cannot be
    // shown either.
    if (&source == _player.get() && currentGameData && !ShowImage(currentGameData.get())) {
        Activate(nullptr);
    }
}

void PromotionManager::OnVideoClicked()
{
    if (!currentGameData) {
        return;
    }
    if (!OpensSafely(currentGameData->downloadUrl)) {
        QVLog::QVR.LogError("Promotion link not opened: only https and store links are");
        return;
    }
    Engine::Application::OpenURL(currentGameData->downloadUrl);
    // Reached only for links that passed the check, so refused clicks are not reported. A missing
    // location is sent as empty text.
    Core::Analytics::Analytics_Core::PromoVideoClicked(CurrentSceneLocation.value_or(""), currentGameData->packageId);
}

void PromotionManager::OnApplicationPause(bool paused)
{
    // Resuming at 3.0 seconds does nothing, while from 5.0 on it starts a fresh activation, which
    // picks the layout for the current orientation again.
    if (!paused && Engine::Time::time() >= ResumeActivationAfter) {
        BeginActivation();
    }
}

// Affects files only: textures already loaded stay in their games, so IsImageCached remains true
// for them.
void PromotionManager::ClearExistingPromotions() { Core::DataManagement::Storage::DirReset(MetaData::promosPath); }

} // namespace QVR::CrossPromotions
