#include "Platform/Engine/Application.h"

#include "Platform/Engine/TextForm.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>

namespace Engine {

namespace {

// Strings are read from native callbacks too, so every fact sits behind one lock.
std::mutex& FactsMutex()
{
    // Created on first use, so it is ready even for a call made during another file's static
    // initialisation. It is not recursive: code that holds it must not call Read, Write or a
    // public getter or setter, or it would lock twice on one thread.
    static std::mutex mutex;
    return mutex;
}

// A fresh object of this type is the default state, which is what Application::Reset relies on. A
// field added here with an initialiser is therefore reset without further work.
struct ApplicationFacts {
    // Worked out from the environment whenever a struct is built, so a changed variable shows up
    // after a Reset but not before it.
    std::string persistentDataPath = Application::DefaultPersistentDataPath();
    std::string identifier = "com.quorvel.runner";
    std::string version = "1.0.0";
    std::string productName = "Quorvel Runner";
    std::string companyName = "Quorvel";
    std::string installerName = "com.android.vending";
    // Independent of installerName: setting one does not change the other, so a test that pretends
    // another install source has to set both.
    ApplicationInstallMode installMode = ApplicationInstallMode::Store;
    std::string engineVersion = "1.0.0-headless";
    std::string systemLanguage = "English";
    RuntimePlatform platform = RuntimePlatform::Android;
    bool debugBuild = false;
    int targetFrameRate = -1;
    // Kept in call order with duplicates, and emptied only when Reset replaces the struct.
    std::vector<std::string> openedUrls;
};

struct DeviceFacts {
    std::string deviceModel = "Pixel 7";
    std::string deviceName = "Pixel 7";
    std::string operatingSystem = "Android OS 14 / API-34";
    std::string graphicsDeviceVendor = "ARM";
    std::string graphicsDeviceName = "Mali-G710";
    // Empty: the install's own identifier, kept in the data folder.
    std::string deviceUniqueIdentifier;
    std::string installFolder;
    std::string installIdentifier;
    DeviceType deviceType = DeviceType::Handheld;
    std::string processorType = "ARM64 FP ASIMD AES";
    int processorCount = 8;
    int systemMemorySize = 7627;
    int graphicsMemorySize = 2048;
    int maxTextureSize = 8192;
};

// The safe area repeats the default width and height as floats, so the three initialisers have to
// be changed together to keep it full screen.
struct ScreenFacts {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

// A function-local static is built once, even when several threads arrive together, but that
// covers construction only. Reading or writing the fields through the returned reference still
// needs FactsMutex.
ApplicationFacts& App()
{
    static ApplicationFacts facts;
    return facts;
}

DeviceFacts& Device()
{
    static DeviceFacts facts;
    return facts;
}

ScreenFacts& Display()
{
    static ScreenFacts facts;
    return facts;
}

bool IsIdentifier(const std::string& text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A device's identifier outlives the app's sessions: made once per install from the system's
// entropy and kept beside the save, written aside and renamed so a kill never leaves half of one.
std::string InstallIdentifier(const std::string& folder)
{
    const std::filesystem::path file = std::filesystem::path(folder) / SystemInfo::DeviceIdentifierFile;
    {
        std::ifstream in(file);
        std::string kept;
        if (in >> kept && IsIdentifier(kept)) {
            return kept;
        }
    }
    std::random_device entropy;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string made;
    for (int i = 0; i < 8; ++i) {
        const unsigned word = entropy();
        for (int nibble = 0; nibble < 4; ++nibble) {
            made += Hex[(word >> (nibble * 4)) & 0xFu];
        }
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << made << "\n";
    }
    std::filesystem::rename(temporary, file, ignored);
    return made;
}

// Takes a member pointer so that one function serves every field of the three structs. It returns
// by value: the copy is made while the lock is still held, so the caller keeps a stable value
// whatever is written later.
template <typename T, typename Facts>
T Read(Facts& facts, T Facts::*field)
{
    std::lock_guard lock(FactsMutex());
    return facts.*field;
}

// T is deduced from both the field and the value, so the two types must match exactly. The value
// arrives as a copy made before the lock is taken, and only the move into the field happens under
// it.
template <typename T, typename Facts>
void Write(Facts& facts, T Facts::*field, T value)
{
    std::lock_guard lock(FactsMutex());
    facts.*field = std::move(value);
}

} // namespace

namespace {
constexpr auto RuntimePlatformNames =
    Engine::NamesOf<RuntimePlatform>({{RuntimePlatform::Android, "Android"},
                                      {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
                                      {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
                                      {RuntimePlatform::OSXPlayer, "OSXPlayer"},
                                      {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
                                      {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
                                      {RuntimePlatform::tvOS, "tvOS"},
                                      {RuntimePlatform::LinuxEditor, "LinuxEditor"},
                                      {RuntimePlatform::Other, "Other"}});
} // namespace

std::string ToString(RuntimePlatform platform)
{
    return Engine::TextForm::Enum(RuntimePlatformNames, platform, "Other");
}

namespace {
constexpr auto ApplicationInstallModeNames =
    Engine::NamesOf<ApplicationInstallMode>({{ApplicationInstallMode::Unknown, "Unknown"},
                                             {ApplicationInstallMode::Store, "Store"},
                                             {ApplicationInstallMode::DeveloperBuild, "DeveloperBuild"},
                                             {ApplicationInstallMode::Adhoc, "Adhoc"},
                                             {ApplicationInstallMode::Enterprise, "Enterprise"},
                                             {ApplicationInstallMode::Editor, "Editor"}});
} // namespace

std::string ToString(ApplicationInstallMode mode)
{
    return Engine::TextForm::Enum(ApplicationInstallModeNames, mode, "Unknown");
}

namespace {
constexpr auto ApplicationMemoryUsageNames =
    Engine::NamesOf<ApplicationMemoryUsage>({{ApplicationMemoryUsage::Unknown, "Unknown"},
                                             {ApplicationMemoryUsage::Low, "Low"},
                                             {ApplicationMemoryUsage::Medium, "Medium"},
                                             {ApplicationMemoryUsage::High, "High"},
                                             {ApplicationMemoryUsage::Critical, "Critical"}});
} // namespace

std::string ToString(ApplicationMemoryUsage usage)
{
    return Engine::TextForm::Enum(ApplicationMemoryUsageNames, usage, "Unknown");
}

namespace {
constexpr auto DeviceTypeNames = Engine::NamesOf<DeviceType>({{DeviceType::Unknown, "Unknown"},
                                                              {DeviceType::Handheld, "Handheld"},
                                                              {DeviceType::Console, "Console"},
                                                              {DeviceType::Desktop, "Desktop"}});
} // namespace

std::string ToString(DeviceType type) { return Engine::TextForm::Enum(DeviceTypeNames, type, "Unknown"); }

// Tries XDG_DATA_HOME, then HOME, then the working directory. With XDG_DATA_HOME set to "/data"
// the folder sits directly under /data; with only HOME set to "/h" it sits under /h/.local/share.
// It takes no lock, so it can run while the facts are being built under FactsMutex.
std::string Application::DefaultPersistentDataPath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset, otherwise the path would start at the
    // filesystem root. The null test has to come before the first character is read.
    if (dataHome != nullptr && dataHome[0] != '\0') {
        return std::string(dataHome) + "/quorvel-runner";
    }
    const char* home = std::getenv("HOME");
    // With no usable HOME the result is relative, "./.local/share/...", and so depends on the
    // directory the process runs in.
    const std::string base = (home != nullptr && home[0] != '\0') ? home : ".";
    return base + "/.local/share/quorvel-runner";
}

std::string Application::persistentDataPath() { return Read(App(), &ApplicationFacts::persistentDataPath); }
void Application::SetPersistentDataPath(const std::string& path)
{
    Write(App(), &ApplicationFacts::persistentDataPath, path);
}
std::string Application::identifier() { return Read(App(), &ApplicationFacts::identifier); }
void Application::SetIdentifier(const std::string& identifier)
{
    Write(App(), &ApplicationFacts::identifier, identifier);
}
std::string Application::version() { return Read(App(), &ApplicationFacts::version); }
void Application::SetVersion(const std::string& version) { Write(App(), &ApplicationFacts::version, version); }
std::string Application::productName() { return Read(App(), &ApplicationFacts::productName); }
void Application::SetProductName(const std::string& productName)
{
    Write(App(), &ApplicationFacts::productName, productName);
}
std::string Application::companyName() { return Read(App(), &ApplicationFacts::companyName); }
void Application::SetCompanyName(const std::string& companyName)
{
    Write(App(), &ApplicationFacts::companyName, companyName);
}
std::string Application::installerName() { return Read(App(), &ApplicationFacts::installerName); }
void Application::SetInstallerName(const std::string& installerName)
{
    Write(App(), &ApplicationFacts::installerName, installerName);
}
ApplicationInstallMode Application::installMode() { return Read(App(), &ApplicationFacts::installMode); }
void Application::SetInstallMode(ApplicationInstallMode mode) { Write(App(), &ApplicationFacts::installMode, mode); }
std::string Application::engineVersion() { return Read(App(), &ApplicationFacts::engineVersion); }
void Application::SetEngineVersion(const std::string& version)
{
    Write(App(), &ApplicationFacts::engineVersion, version);
}
std::string Application::systemLanguage() { return Read(App(), &ApplicationFacts::systemLanguage); }
void Application::SetSystemLanguage(const std::string& language)
{
    Write(App(), &ApplicationFacts::systemLanguage, language);
}
RuntimePlatform Application::platform() { return Read(App(), &ApplicationFacts::platform); }
void Application::SetPlatform(RuntimePlatform platform) { Write(App(), &ApplicationFacts::platform, platform); }
bool Application::isDebugBuild() { return Read(App(), &ApplicationFacts::debugBuild); }
void Application::SetIsDebugBuild(bool debugBuild) { Write(App(), &ApplicationFacts::debugBuild, debugBuild); }
int Application::targetFrameRate() { return Read(App(), &ApplicationFacts::targetFrameRate); }
void Application::SetTargetFrameRate(int frameRate) { Write(App(), &ApplicationFacts::targetFrameRate, frameRate); }

bool Application::isMobilePlatform()
{
    // Read once, so both comparisons see the same value even if another thread changes the
    // platform in between.
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Application::isConsolePlatform()
{
    // None of the platforms we can pretend to be is a console.
    return false;
}

bool Application::isEditor() { return platform() == RuntimePlatform::LinuxEditor; }

void Application::OpenURL(const std::string& url)
{
    // Appending changes the list in place, which Write cannot do without a separate read first, so
    // the lock is taken here.
    std::lock_guard lock(FactsMutex());
    App().openedUrls.push_back(url);
}

// Returns a copy of the whole list, so URLs opened afterwards do not appear in it.
std::vector<std::string> Application::OpenedUrls() { return Read(App(), &ApplicationFacts::openedUrls); }

void Application::Reset()
{
    lowMemory.Clear();
    memoryUsageChanged.Clear();
    ApplicationFacts defaults;
    std::lock_guard lock(FactsMutex());
    App() = std::move(defaults);
}

std::string SystemInfo::deviceModel() { return Read(Device(), &DeviceFacts::deviceModel); }
void SystemInfo::SetDeviceModel(const std::string& value) { Write(Device(), &DeviceFacts::deviceModel, value); }
std::string SystemInfo::deviceName() { return Read(Device(), &DeviceFacts::deviceName); }
void SystemInfo::SetDeviceName(const std::string& value) { Write(Device(), &DeviceFacts::deviceName, value); }
std::string SystemInfo::operatingSystem() { return Read(Device(), &DeviceFacts::operatingSystem); }
void SystemInfo::SetOperatingSystem(const std::string& value) { Write(Device(), &DeviceFacts::operatingSystem, value); }
std::string SystemInfo::graphicsDeviceVendor() { return Read(Device(), &DeviceFacts::graphicsDeviceVendor); }
void SystemInfo::SetGraphicsDeviceVendor(const std::string& value)
{
    Write(Device(), &DeviceFacts::graphicsDeviceVendor, value);
}
std::string SystemInfo::graphicsDeviceName() { return Read(Device(), &DeviceFacts::graphicsDeviceName); }
void SystemInfo::SetGraphicsDeviceName(const std::string& value)
{
    Write(Device(), &DeviceFacts::graphicsDeviceName, value);
}
std::string SystemInfo::deviceUniqueIdentifier()
{
    const std::string folder = Application::persistentDataPath();
    std::lock_guard lock(FactsMutex());
    DeviceFacts& device = Device();
    if (!device.deviceUniqueIdentifier.empty()) {
        return device.deviceUniqueIdentifier;
    }
    if (device.installFolder != folder || device.installIdentifier.empty()) {
        device.installFolder = folder;
        device.installIdentifier = InstallIdentifier(folder);
    }
    return device.installIdentifier;
}
void SystemInfo::SetDeviceUniqueIdentifier(const std::string& value)
{
    Write(Device(), &DeviceFacts::deviceUniqueIdentifier, value);
}
DeviceType SystemInfo::deviceType() { return Read(Device(), &DeviceFacts::deviceType); }
void SystemInfo::SetDeviceType(DeviceType value) { Write(Device(), &DeviceFacts::deviceType, value); }
std::string SystemInfo::processorType() { return Read(Device(), &DeviceFacts::processorType); }
void SystemInfo::SetProcessorType(const std::string& value) { Write(Device(), &DeviceFacts::processorType, value); }
int SystemInfo::processorCount() { return Read(Device(), &DeviceFacts::processorCount); }
void SystemInfo::SetProcessorCount(int value) { Write(Device(), &DeviceFacts::processorCount, value); }
int SystemInfo::systemMemorySize() { return Read(Device(), &DeviceFacts::systemMemorySize); }
void SystemInfo::SetSystemMemorySize(int value) { Write(Device(), &DeviceFacts::systemMemorySize, value); }
int SystemInfo::graphicsMemorySize() { return Read(Device(), &DeviceFacts::graphicsMemorySize); }
void SystemInfo::SetGraphicsMemorySize(int value) { Write(Device(), &DeviceFacts::graphicsMemorySize, value); }
int SystemInfo::maxTextureSize() { return Read(Device(), &DeviceFacts::maxTextureSize); }
void SystemInfo::SetMaxTextureSize(int value) { Write(Device(), &DeviceFacts::maxTextureSize, value); }

// Restores the device facts only; the screen's size and dpi belong to Screen::Reset.
void SystemInfo::Reset()
{
    std::lock_guard lock(FactsMutex());
    Device() = DeviceFacts{};
}

int Screen::width() { return Read(Display(), &ScreenFacts::width); }
int Screen::height() { return Read(Display(), &ScreenFacts::height); }
float Screen::dpi() { return Read(Display(), &ScreenFacts::dpi); }
void Screen::SetDpi(float dpi) { Write(Display(), &ScreenFacts::dpi, dpi); }
Rect Screen::safeArea() { return Read(Display(), &ScreenFacts::safeArea); }
// The area is not fitted to the screen size. Call this after SetSize, which overwrites it.
void Screen::SetSafeArea(const Rect& area) { Write(Display(), &ScreenFacts::safeArea, area); }

void Screen::SetSize(int width, int height)
{
    // One lock covers the three writes, so no getter can run between them. SetSize(720, 1280)
    // leaves a safe area of 0, 0, 720, 1280 and keeps the dpi.
    std::lock_guard lock(FactsMutex());
    Display().width = width;
    Display().height = height;
    Display().safeArea = Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::Reset()
{
    std::lock_guard lock(FactsMutex());
    Display() = ScreenFacts{};
}

} // namespace Engine
