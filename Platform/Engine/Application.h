#pragma once

// Facts about the running player and the device it runs on. The headless player passes for a phone;
// tests set any fact they need through the setters and put everything back with Reset().

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    WebGLPlayer,
    tvOS,
    LinuxEditor,
    Other
};

std::string ToString(RuntimePlatform platform);

// How close the device is to running out of memory, as the platform reports it.
enum class ApplicationMemoryUsage { Unknown, Low, Medium, High, Critical };

std::string ToString(ApplicationMemoryUsage usage);

// How the app came onto the device.
enum class ApplicationInstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };

std::string ToString(ApplicationInstallMode mode);

class Application {
public:
    // Where the player keeps its files: $XDG_DATA_HOME (or ~/.local/share) + "/quorvel-runner" by default.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    static std::string identifier();
    static void SetIdentifier(const std::string& identifier);
    static std::string version();
    static void SetVersion(const std::string& version);
    static std::string productName();
    static void SetProductName(const std::string& productName);
    static std::string companyName();
    static void SetCompanyName(const std::string& companyName);
    // The store that installed the app; empty when side-loaded.
    static std::string installerName();
    static void SetInstallerName(const std::string& installerName);
    static ApplicationInstallMode installMode();
    static void SetInstallMode(ApplicationInstallMode mode);
    // The engine's own version text.
    static std::string engineVersion();
    static void SetEngineVersion(const std::string& version);
    // The device's language by its English name ("English", "German", ...).
    static std::string systemLanguage();
    static void SetSystemLanguage(const std::string& language);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static bool isConsolePlatform();
    static bool isEditor();
    static bool isDebugBuild();
    static void SetIsDebugBuild(bool debugBuild);

    // -1 means the platform's default rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int frameRate);

    // Nothing is opened headless; the URL is recorded so a test can see what the game asked for.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedUrls();

    // The platform's memory notifications; nothing raises them headless unless a test does.
    static inline Event<> lowMemory;
    static inline Event<ApplicationMemoryUsage> memoryUsageChanged;

    // Restores every default, forgets the opened URLs and drops the memory listeners.
    static void Reset();

    // The default data folder, from the environment.
    static std::string DefaultPersistentDataPath();
};

enum class DeviceType { Unknown, Handheld, Console, Desktop };

std::string ToString(DeviceType type);

class SystemInfo {
public:
    static std::string deviceModel();
    static void SetDeviceModel(const std::string& value);
    static std::string deviceName();
    static void SetDeviceName(const std::string& value);
    static std::string operatingSystem();
    static void SetOperatingSystem(const std::string& value);
    static std::string graphicsDeviceVendor();
    static void SetGraphicsDeviceVendor(const std::string& value);
    static std::string graphicsDeviceName();
    static void SetGraphicsDeviceName(const std::string& value);
    // 32 hex digits of this install: made once and kept in the data folder's DeviceIdentifierFile, so
    // every install has its own; a value set here overrides it.
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(const std::string& value);
    static constexpr const char* DeviceIdentifierFile = "device-id";
    static DeviceType deviceType();
    static void SetDeviceType(DeviceType value);
    static std::string processorType();
    static void SetProcessorType(const std::string& value);
    static int processorCount();
    static void SetProcessorCount(int value);
    // In megabytes.
    static int systemMemorySize();
    static void SetSystemMemorySize(int value);
    // In megabytes.
    static int graphicsMemorySize();
    static void SetGraphicsMemorySize(int value);
    // The largest texture side the graphics device takes, in pixels.
    static int maxTextureSize();
    static void SetMaxTextureSize(int value);

    // A mid-range phone: "Pixel 7", "Android OS 14 / API-34", "ARM".
    static void Reset();
};

class Screen {
public:
    // Pixels; portrait 1080 x 1920 by default.
    static int width();
    static int height();
    // Also makes the safe area the full screen again.
    static void SetSize(int width, int height);
    static float dpi();
    static void SetDpi(float dpi);
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);

    static void Reset();
};

} // namespace Engine
