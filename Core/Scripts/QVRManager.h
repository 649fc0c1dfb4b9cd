#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace QVR::Core::Modules {
class Module;
}
namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR {

// The framework host: one component that lives for the whole process, survives scene loads, starts
// the service modules one per frame and drains the main-thread queue.
class QVRManager : public Engine::Component {
public:
    enum class RuntimeType { Other = 0, Android = 1, iOS = 2, WebGL = 3, Windows = 4, MacOS = 5, Linux = 6, tvOS = 7 };
    enum class AppStoreType {
        Other = 0,
        Amazon = 1,
        Google = 2,
        Apple = 3,
        LG = 4,
        Samsung = 5,
        Roku = 6,
        Yandex = 7,
        FBInstant = 8
    };
    enum class DeviceFormType { Unknown = 0, Mobile = 1, Desktop = 2, TV = 3, Console = 4, Server = 5 };

    // Instance data.
    bool IsInitialized = false;
    std::vector<Engine::Ref<Core::Modules::Module>> modules;

    // Static state.
    static RuntimeType Runtime();
    static AppStoreType AppStore();
    static DeviceFormType DeviceForm();
    static bool IsPointerActive();
    static const std::optional<std::string>& DeviceModelName();
    static const std::optional<std::string>& CurrentSceneLocation();
    static Core::Logging::QVLog& log();
    // Raised when the app quits; subscribing is safe from any thread.
    static Engine::Event<> ApplicationQuit;

    // The host, found among the loaded objects or created from the template "QVRManager".
    static QVRManager* Instance();

    // On the main thread once start-up has begun: runs at once. Otherwise: queued for the next frame.
    static void RunOnMainThread(std::function<void()> action);

    static void RegisterSceneLocation(std::optional<std::string> location);
    template <typename E>
    static void SetSceneLocation(E value);

    // Load-time hook, run before the first scene.
    static void DetectEnvironment();
    // Test seam: the store the build is for (Google when unset). Read by DetectEnvironment,
    // GetAppStoreType, GetPlatformString and CoreConfig::platform.
    static void SetAppStoreOverride(std::optional<AppStoreType> store);

    static bool IsTV();
    static bool IsMobile();
    static bool IsFireTV();
    static bool IsAppleTV();
    static bool IsWindows();
    static bool IsMacOS();
    static bool IsAmazonDevice();
    static AppStoreType GetAppStoreType();
    static std::string GetPlatformString();

    std::vector<std::string> GetInstalledApps() const;
    template <typename T>
    T* GetModule() const;

    void SetCanvasScaler();
    void SetCanvasScaler(float value);

    static void OpenPrivacyPolicy();
    static void OpenTermsOfService();

    // Cancelled at quit, then replaced by a fresh one.
    static std::stop_token CancellationToken();

    // The frame-rate average truncated; infinity and NaN read as the smallest 32-bit integer.
    static int FPS();

    std::string CompilatioTime() const;
    void RemoveEmptyModules();
    // With a login module: after 5 s of real time, logs in when needed and logs the user id.
    Engine::Routine AuthenticateUser();
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void WakeStep();
    Engine::Routine StartUp();
    void InitModuleSafely(const Engine::Ref<Core::Modules::Module>& module);
    void DrainMainThreadQueue();
    // TV: a panel with the address as a QR code, closed by its one button.
    Engine::Routine ShowQRPanel();
    static void UpdateFrameRateAverage(float unscaledDeltaTime);

    // Process-wide, so that another thread never has to reach the host (or make one) to hand over
    // work; every access holds the lock.
    static std::mutex mainThreadRunnablesLock_;
    static std::deque<std::function<void()>> mainThreadRunnables;
};

template <typename E>
void QVRManager::SetSceneLocation(E value)
{
    RegisterSceneLocation(std::string(ToString(value)));
}

template <typename T>
T* QVRManager::GetModule() const
{
    for (const auto& entry : modules) {
        if (auto* typed = dynamic_cast<T*>(entry.get())) {
            return typed;
        }
    }
    return nullptr;
}

const char* ToString(QVRManager::RuntimeType value);
const char* ToString(QVRManager::AppStoreType value);
const char* ToString(QVRManager::DeviceFormType value);

} // namespace QVR
