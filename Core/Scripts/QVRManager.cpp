#include "Core/Scripts/QVRManager.h"

#include "Core/Scripts/BackActionStacks.h"
#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/DataManagement/PlayerInfo.h"
#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/Modules/Authentication_Core.h"
#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"
#include "Core/Scripts/Core/Modules/Module.h"
#include "Core/Scripts/Core/Natives/Android/AndroidBridge.h"
#include "Core/Scripts/Core/Utils/MiscMethods.h"
#include "Core/Scripts/CoreConfig.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>

namespace QVR {

namespace {

using Core::Logging::QVLog;
using Core::Modules::Module;

struct HostAndDevice {
    Engine::Ref<QVRManager> instance;
    QVRManager::RuntimeType runtime = QVRManager::RuntimeType::Other;
    QVRManager::AppStoreType appStore = QVRManager::AppStoreType::Other;
    QVRManager::DeviceFormType deviceForm = QVRManager::DeviceFormType::Unknown;
    bool pointerActive = false;
    std::optional<std::string> deviceModelName;
    std::optional<std::string> currentSceneLocation;
    std::optional<QVRManager::AppStoreType> appStoreOverride;
    float frameRateAverage = 0.0f;
};

HostAndDevice& Host()
{
    static HostAndDevice host;
    return host;
}

// Read from any thread by RunOnMainThread; no thread until start-up begins.
std::atomic<std::thread::id> mainThread{};

// Guards the source below, because OnApplicationQuit and ResetStatics replace it while
// CancellationToken may be reading it from another thread.
std::mutex cancellationLock;
std::stop_source cancellationSource;

std::string Lower(std::string text)
{
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // which would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

Engine::Event<> QVRManager::ApplicationQuit;
std::mutex QVRManager::mainThreadRunnablesLock_;
std::deque<std::function<void()>> QVRManager::mainThreadRunnables;

void QVRManager::ResetStatics()
{
    Host() = HostAndDevice{};
    mainThread.store(std::thread::id{});
    ApplicationQuit.Clear();
    {
        std::lock_guard lock(mainThreadRunnablesLock_);
        mainThreadRunnables.clear();
    }
    std::lock_guard lock(cancellationLock);
    cancellationSource = std::stop_source();
}

// ---- static state ----

QVRManager::RuntimeType QVRManager::Runtime() { return Host().runtime; }
QVRManager::AppStoreType QVRManager::AppStore() { return Host().appStore; }
QVRManager::DeviceFormType QVRManager::DeviceForm() { return Host().deviceForm; }
bool QVRManager::IsPointerActive() { return Host().pointerActive; }
const std::optional<std::string>& QVRManager::DeviceModelName() { return Host().deviceModelName; }
const std::optional<std::string>& QVRManager::CurrentSceneLocation() { return Host().currentSceneLocation; }
QVLog& QVRManager::log() { return QVLog::QVR; }

// ---- finding the host ----

QVRManager* QVRManager::Instance()
{
    if (QVRManager* host = Host().instance.get()) {
        return host;
    }
    // A host in a scene that has not woken yet (another object's wake asked first) wakes now.
    if (QVRManager* found = Engine::World::FindObjectOfType<QVRManager>()) {
        found->WakeStep();
    }
    if (Host().instance.get() == nullptr) {
        Engine::Resources::Instantiate("QVRManager");
    }
    return Host().instance.get();
}

void QVRManager::Awake() { WakeStep(); }

void QVRManager::WakeStep()
{
    const QVRManager* stored = Host().instance.get();
    if (stored == nullptr) {
        Host().instance.Reset(this);
        Engine::Object::DontDestroyOnLoad(&gameObject());
        return;
    }
    if (&stored->gameObject() != &gameObject()) {
        Engine::Object::Destroy(&gameObject());
    }
}

// ---- start-up ----

void QVRManager::Start() { StartCoroutine(StartUp()); }

Engine::Routine QVRManager::StartUp()
{
    SetCanvasScaler();
    mainThread.store(std::this_thread::get_id());
    Core::PlayerInfo::UpdateData();
    Host().deviceModelName = Lower(Engine::SystemInfo::deviceName());

    // CoreConfig starts first; one that is loaded but missing from the list is added.
    Engine::Ref<Module> coreConfig(CoreConfig::Instance());
    if (!coreConfig) {
        coreConfig = GetModule<CoreConfig>();
    }
    if (auto it = std::find(modules.begin(), modules.end(), coreConfig); it != modules.end()) {
        modules.erase(it);
    }
    modules.insert(modules.begin(), coreConfig);

    Core::Natives::Android::AndroidBridge::RunCrashFix();

    for (std::size_t i = 0; i < modules.size(); ++i) {
        const Engine::Ref<Module> module = modules[i];
        InitModuleSafely(module);
        co_await Engine::NextFrame{};
    }
    if (Core::PlayerInfo::LaunchCount() == 1) {
        Core::Analytics::Analytics_Core::FirstLaunch();
    }
    IsInitialized = true;
}

void QVRManager::InitModuleSafely(const Engine::Ref<Module>& module)
{
    // A failing module is logged and left as it is, and the loop in StartUp goes on with the next
    // one. Code that uses a module therefore can't assume that its Init completed.
    Module* live = module.get();
    if (live == nullptr) {
        return;
    }
    try {
        log().Log("Initializing module safely : " + live->name());
        live->Init(*this);
    } catch (...) {
        log().Log("Exception in module");
        log().LogException(std::current_exception());
    }
}

// ---- per frame ----

void QVRManager::Update()
{
    // The back action comes first, so work queued by other threads sees the state after the key
    // press.
    if (Engine::Input::GetButtonDown("Cancel")) {
        BackActionStacks::OnBackAction();
    }
    DrainMainThreadQueue();
    UpdateFrameRateAverage(Engine::Time::unscaledDeltaTime());
}

void QVRManager::RunOnMainThread(std::function<void()> action)
{
    if (!action) {
        return;
    }
    // On the main thread the action finishes before this returns, ahead of anything still queued.
    // From other threads it runs in a later drain, in the order queued, so a caller must not count
    // on its effect yet.
    if (mainThread.load() == std::this_thread::get_id()) {
        action();
        return;
    }
    std::lock_guard lock(mainThreadRunnablesLock_);
    mainThreadRunnables.push_back(std::move(action));
}

void QVRManager::DrainMainThreadQueue()
{
    for (;;) {
        // Each action is taken out before it runs, so one that throws is not run again, and those
        // behind it stay queued for the next Update.
        std::function<void()> action;
        {
            std::lock_guard lock(mainThreadRunnablesLock_);
            if (mainThreadRunnables.empty()) {
                return;
            }
            action = std::move(mainThreadRunnables.front());
            mainThreadRunnables.pop_front();
        }
        // Run outside the lock, so the action may queue more work.
        action();
    }
}

void QVRManager::UpdateFrameRateAverage(float unscaledDeltaTime)
{
    const float frameRate = unscaledDeltaTime > 0.0f ? 1.0f / unscaledDeltaTime : INFINITY;
    float& average = Host().frameRateAverage;
    average = std::isnan(average) ? frameRate : average + (frameRate - average) * 0.05f;
}

int QVRManager::FPS()
{
    // Infinity and NaN (a zero frame time) have no int value; they read as the smallest int, as the
    // device's conversion gives.
    const float average = Host().frameRateAverage;
    if (!std::isfinite(average) || average >= 2147483648.0f || average < -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(average);
}

// ---- scene locations ----

void QVRManager::RegisterSceneLocation(std::optional<std::string> location)
{
    log().Log("Registering scene location : " + location.value_or(""));
    Host().currentSceneLocation = location;
    Core::Modules::CrossPromotions_Core::RegisterSceneLocation(location);
    Core::Modules::Ads_Core::RegisterSceneLocation(location);
}

// ---- environment ----

void QVRManager::SetAppStoreOverride(std::optional<AppStoreType> store) { Host().appStoreOverride = store; }

void QVRManager::DetectEnvironment()
{
    switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::OSXPlayer: Host().runtime = RuntimeType::MacOS; break;
    case Engine::RuntimePlatform::WindowsPlayer: Host().runtime = RuntimeType::Windows; break;
    case Engine::RuntimePlatform::IPhonePlayer: Host().runtime = RuntimeType::iOS; break;
    case Engine::RuntimePlatform::Android: Host().runtime = RuntimeType::Android; break;
    case Engine::RuntimePlatform::LinuxPlayer: Host().runtime = RuntimeType::Linux; break;
    case Engine::RuntimePlatform::WebGLPlayer: Host().runtime = RuntimeType::WebGL; break;
    case Engine::RuntimePlatform::tvOS: Host().runtime = RuntimeType::tvOS; break;
    default: Host().runtime = RuntimeType::Other; break;
    }

    Host().appStore = GetAppStoreType();

    const std::string model = Lower(Engine::SystemInfo::deviceModel());
    const std::string os = Lower(Engine::SystemInfo::operatingSystem());
    const std::string vendor = Lower(Engine::SystemInfo::graphicsDeviceVendor());
    if (Contains(model, "aft") || Contains(model, "aeohy") || Contains(os, "tvos")) {
        Host().deviceForm = DeviceFormType::TV;
    } else if (Contains(os, "windows") || Contains(os, "mac") || Contains(vendor, "microsoft")) {
        Host().deviceForm = DeviceFormType::Desktop;
    } else if (Engine::Application::isMobilePlatform()) {
        Host().deviceForm = DeviceFormType::Mobile;
    } else if (Engine::Application::isConsolePlatform()) {
        Host().deviceForm = DeviceFormType::Console;
    } else {
        Host().deviceForm = DeviceFormType::Unknown;
    }

    Host().pointerActive = Host().deviceForm != DeviceFormType::TV;

    log().Log(std::string("Runtime : ") + ToString(Host().runtime));
    log().Log(std::string("AppStore : ") + ToString(Host().appStore));
    log().Log(std::string("DeviceForm : ") + ToString(Host().deviceForm));
    log().Log("PointerActive : " + Engine::TextForm::Bool(Host().pointerActive));
}

bool QVRManager::IsTV() { return DeviceForm() == DeviceFormType::TV; }
bool QVRManager::IsMobile() { return DeviceForm() == DeviceFormType::Mobile; }
bool QVRManager::IsFireTV() { return IsTV() && AppStore() == AppStoreType::Amazon; }
bool QVRManager::IsAppleTV() { return IsTV() && AppStore() == AppStoreType::Apple; }
bool QVRManager::IsWindows() { return Runtime() == RuntimeType::Windows; }
bool QVRManager::IsMacOS() { return Runtime() == RuntimeType::MacOS; }

bool QVRManager::IsAmazonDevice()
{
    const auto& model = DeviceModelName();
    return model.has_value() && model->starts_with("amazon");
}

QVRManager::AppStoreType QVRManager::GetAppStoreType() { return Host().appStoreOverride.value_or(AppStoreType::Google); }

// The enumeration name in lower case, so FBInstant gives "fbinstant". Changing a name in ToString
// changes this text as well.
std::string QVRManager::GetPlatformString() { return Lower(ToString(GetAppStoreType())); }

// ---- host services ----

std::vector<std::string> QVRManager::GetInstalledApps() const
{
    // When the bridge returns no list, the result still holds this app's own identifier, which is
    // appended last in either case.
    std::vector<std::string> apps =
        Core::Natives::Android::AndroidBridge::GetListOfInstalledApps().value_or(std::vector<std::string>{});
    apps.push_back(Engine::Application::identifier());
    return apps;
}

void QVRManager::SetCanvasScaler()
{
    // A 1920 by 1080 screen passes 1 and a 1080 by 1920 screen passes 0; a square one counts as
    // portrait.
    SetCanvasScaler(Engine::Screen::width() > Engine::Screen::height() ? 1.0f : 0.0f);
}

void QVRManager::SetCanvasScaler(float value)
{
    // The true argument asks for inactive children as well, and a host without a scaler is left
    // alone.
    if (auto* scaler = GetComponentInChildren<Engine::CanvasScaler>(true)) {
        scaler->SetMatchWidthOrHeight(value);
    }
}

void QVRManager::OpenPrivacyPolicy()
{
    const CoreConfig* config = CoreConfig::Instance();
    if (config == nullptr) {
        return;
    }
    // A TV shows the QR panel instead of opening the address. The panel runs as a routine on the
    // host, so nothing happens there if no host can be had.
    if (!IsTV()) {
        Engine::Application::OpenURL(config->PrivacyPolicyUrl);
    } else if (QVRManager* host = Instance()) {
        host->StartCoroutine(host->ShowQRPanel());
    }
}

void QVRManager::OpenTermsOfService()
{
    const CoreConfig* config = CoreConfig::Instance();
    if (config == nullptr) {
        return;
    }
    if (!IsTV()) {
        Engine::Application::OpenURL(config->TermsOfServiceUrl);
    } else if (QVRManager* host = Instance()) {
        host->StartCoroutine(host->ShowQRPanel());
    }
}

namespace {
void Focus(Engine::GameObject* object)
{
    if (Engine::EventSystem* system = Engine::EventSystem::current()) {
        system->SetSelectedGameObject(object);
    }
}
} // namespace

Engine::Routine QVRManager::ShowQRPanel()
{
    // The references are tested again after each wait, because the panel can be destroyed between
    // frames.
    const Engine::Ref<Engine::GameObject> panel(Engine::Resources::Instantiate("QRPanel", &transform()));
    if (!panel) {
        co_return;
    }
    const Engine::Ref<Engine::Button> button(panel->GetComponentInChildren<Engine::Button>(true));
    if (!button) {
        co_return;
    }
    const Engine::EventSystem* system = Engine::EventSystem::current();
    // Remembered before the focus moves to the panel's button, so that closing can hand this
    // object to SelectActiveButton. It is empty when there is no event system or no selection.
    const Engine::Ref<Engine::GameObject> remembered(system != nullptr ? system->currentSelectedGameObject() : nullptr);
    Focus(&button->gameObject());
    button->onClick.Subscribe([panel, remembered] {
        if (Engine::GameObject* open = panel.get()) {
            // Deactivating first makes activeInHierarchy false at once, which ends the loop below
            // without depending on when the destruction takes effect.
            open->SetActive(false);
            Engine::Object::Destroy(open);
        }
        Core::Utils::MiscMethods::SelectActiveButton(remembered.get());
    });
    // A remote's arrows may move the focus away; it comes back until the panel is closed.
    while (button && button->gameObject().activeInHierarchy()) {
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
        // Checked again after the two waited frames, since the panel may have closed meanwhile and
        // must not take the focus back.
        if (button && button->gameObject().activeInHierarchy()) {
            Focus(&button->gameObject());
        }
    }
}

std::stop_token QVRManager::CancellationToken()
{
    std::lock_guard lock(cancellationLock);
    // The token stays tied to the source current at this moment. Long-lived work should keep its
    // token, because asking again after a quit returns one from the new source, which has not been
    // stopped.
    return cancellationSource.get_token();
}

std::string QVRManager::CompilatioTime() const
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time("/proc/self/exe", error);
    if (error) {
        return "";
    }
    const auto system = std::chrono::file_clock::to_sys(written);
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

void QVRManager::RemoveEmptyModules()
{
    // Builds a new list in the old order, keeping only references that still hold a module.
    std::vector<Engine::Ref<Module>> live;
    for (const auto& module : modules) {
        if (module) {
            live.push_back(module);
        }
    }
    modules = std::move(live);
}

Engine::Routine QVRManager::AuthenticateUser()
{
    using Core::Modules::Authentication_Core;
    if (Authentication_Core::Instance() == nullptr) {
        co_return;
    }
    // The wait comes before the login check, so a login completed elsewhere during those five
    // seconds is not repeated.
    co_await Engine::WaitForSecondsRealtime(5.0);
    if (!Authentication_Core::IsLoggedIn()) {
        co_await Authentication_Core::Login();
    }
    Engine::Debug::Log("Current UserId : " + Authentication_Core::GetUserId(true).value_or(""));
}

// ---- application life cycle ----

void QVRManager::OnApplicationPause(bool paused)
{
    (void)paused;
    // Saves both when the app is paused and when it resumes, since the argument is not looked at.
    Core::DataManagement::QVPlayerPrefs::Save();
}

void QVRManager::OnApplicationQuit()
{
    log().Log("Application Quit");
    // Raised before the final save, so preferences changed by a subscriber are still written.
    ApplicationQuit.Invoke();
    {
        std::lock_guard lock(cancellationLock);
        // Stops the tokens already handed out. The fresh source then gives later callers a token
        // that has not been stopped; both steps share one lock, so no caller gets a token between
        // them.
        cancellationSource.request_stop();
        cancellationSource = std::stop_source();
    }
    Core::DataManagement::QVPlayerPrefs::Save();
}

void QVRManager::OnDestroy()
{
    // Only the host itself: a later copy that destroys itself must not take the file log away.
    if (Host().instance.get() == this) {
        QVLog::DisposeAll();
    }
}

// ---- enumeration names ----

namespace {
constexpr auto QVRManagerRuntimeTypeNames =
    Engine::NamesOf<QVRManager::RuntimeType>({{QVRManager::RuntimeType::Other, "Other"},
                                              {QVRManager::RuntimeType::Android, "Android"},
                                              {QVRManager::RuntimeType::iOS, "iOS"},
                                              {QVRManager::RuntimeType::WebGL, "WebGL"},
                                              {QVRManager::RuntimeType::Windows, "Windows"},
                                              {QVRManager::RuntimeType::MacOS, "MacOS"},
                                              {QVRManager::RuntimeType::Linux, "Linux"},
                                              {QVRManager::RuntimeType::tvOS, "tvOS"}});
} // namespace

const char* ToString(QVRManager::RuntimeType value)
{
    return Engine::TextForm::Enum(QVRManagerRuntimeTypeNames, value, "");
}

namespace {
constexpr auto QVRManagerAppStoreTypeNames =
    Engine::NamesOf<QVRManager::AppStoreType>({{QVRManager::AppStoreType::Other, "Other"},
                                               {QVRManager::AppStoreType::Amazon, "Amazon"},
                                               {QVRManager::AppStoreType::Google, "Google"},
                                               {QVRManager::AppStoreType::Apple, "Apple"},
                                               {QVRManager::AppStoreType::LG, "LG"},
                                               {QVRManager::AppStoreType::Samsung, "Samsung"},
                                               {QVRManager::AppStoreType::Roku, "Roku"},
                                               {QVRManager::AppStoreType::Yandex, "Yandex"},
                                               {QVRManager::AppStoreType::FBInstant, "FBInstant"}});
} // namespace

const char* ToString(QVRManager::AppStoreType value)
{
    return Engine::TextForm::Enum(QVRManagerAppStoreTypeNames, value, "");
}

namespace {
constexpr auto QVRManagerDeviceFormTypeNames =
    Engine::NamesOf<QVRManager::DeviceFormType>({{QVRManager::DeviceFormType::Unknown, "Unknown"},
                                                 {QVRManager::DeviceFormType::Mobile, "Mobile"},
                                                 {QVRManager::DeviceFormType::Desktop, "Desktop"},
                                                 {QVRManager::DeviceFormType::TV, "TV"},
                                                 {QVRManager::DeviceFormType::Console, "Console"},
                                                 {QVRManager::DeviceFormType::Server, "Server"}});
} // namespace

const char* ToString(QVRManager::DeviceFormType value)
{
    return Engine::TextForm::Enum(QVRManagerDeviceFormTypeNames, value, "");
}

} // namespace QVR
