/*
 * Checks the app-wide state that game code reads: data folder, identity, platform, device facts
 * and screen. That state sits behind static calls, so a test changes it directly and the fixture
 * puts it back afterwards. Tests follow one pattern: set values, call Reset or another setter,
 * then read back what remains. Two of them reach outside the process state: one swaps environment
 * variables through a scoped helper, the other writes device identifiers to a temporary folder.
 */
#include "Platform/Engine/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace Engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable, which is not the same as setting it to an empty text.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            // The text is copied because the pointer from getenv may stop being valid once setenv
            // or unsetenv changes the same variable.
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable did not exist before, so it is removed again rather
        // than left behind with some value.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps after a later change, so copying is
    // ruled out.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    // These settings are static and would otherwise leak into the next test in the same process.
    // It also runs after a failed assertion.
    void TearDown() override
    {
        Application::Reset();
        SystemInfo::Reset();
        Screen::Reset();
    }
};

TEST_F(ApplicationTest, DefaultDataFolderFollowsTheEnvironment)
{
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/quorvel-runner"},
        {nullptr, "/home/player", "/home/player/.local/share/quorvel-runner"},
        {"", "/home/player", "/home/player/.local/share/quorvel-runner"},
    };
    // The helpers live for one pass of the loop, so each case starts from the real environment
    // again.
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        // Reset has to come after the variables are set: it drops any folder chosen earlier, so
        // the path read next is the default for this case's environment.
        Application::Reset();
        EXPECT_EQ(c.expected, Application::persistentDataPath());
    }
}

TEST_F(ApplicationTest, ResetRestoresDefaultsAndForgetsOpenedUrls)
{
    // Each value differs from its default, so a setting that Reset missed would show up below.
    Application::SetPersistentDataPath("/tmp/elsewhere");
    Application::SetIdentifier("com.example.other");
    Application::SetVersion("9.9.9");
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    Application::SetTargetFrameRate(30);
    Application::SetIsDebugBuild(true);
    Application::OpenURL("https://example.com/privacy");
    EXPECT_EQ(std::vector<std::string>{"https://example.com/privacy"}, Application::OpenedUrls());

    Application::Reset();

    // The folder is compared with the computed default rather than a literal because it depends on
    // the environment of the machine running the test.
    EXPECT_EQ(Application::DefaultPersistentDataPath(), Application::persistentDataPath());
    EXPECT_EQ("com.quorvel.runner", Application::identifier());
    EXPECT_EQ("1.0.0", Application::version());
    EXPECT_EQ(RuntimePlatform::Android, Application::platform());
    EXPECT_EQ(-1, Application::targetFrameRate());
    EXPECT_FALSE(Application::isDebugBuild());
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

TEST_F(ApplicationTest, PlatformDecidesMobileAndEditor)
{
    struct Case {
        RuntimePlatform platform;
        bool mobile;
        bool editor;
    };
    // Mobile and editor are separate answers: Linux and WebGL players are neither, and no platform
    // here is both.
    const Case cases[] = {
        {RuntimePlatform::Android, true, false},      {RuntimePlatform::IPhonePlayer, true, false},
        {RuntimePlatform::LinuxPlayer, false, false}, {RuntimePlatform::LinuxEditor, false, true},
        {RuntimePlatform::WebGLPlayer, false, false},
    };
    for (const auto& c : cases) {
        Application::SetPlatform(c.platform);
        EXPECT_EQ(c.mobile, Application::isMobilePlatform()) << ToString(c.platform);
        EXPECT_EQ(c.editor, Application::isEditor()) << ToString(c.platform);
        EXPECT_FALSE(Application::isConsolePlatform());
    }
}

TEST_F(ApplicationTest, DeviceFactsResetToAPhone)
{
    SystemInfo::SetDeviceModel("Test Rig");
    SystemInfo::SetDeviceType(DeviceType::Desktop);
    // One is a deliberately tiny amount, so the check below can prove the reset with "greater than
    // 1" and need not fix the default size.
    SystemInfo::SetSystemMemorySize(1);
    SystemInfo::Reset();
    EXPECT_EQ("Pixel 7", SystemInfo::deviceModel());
    EXPECT_EQ("Android OS 14 / API-34", SystemInfo::operatingSystem());
    EXPECT_EQ("ARM", SystemInfo::graphicsDeviceVendor());
    EXPECT_EQ(DeviceType::Handheld, SystemInfo::deviceType());
    EXPECT_GT(SystemInfo::systemMemorySize(), 1);
}

TEST_F(ApplicationTest, EachInstallHasItsOwnDeviceIdentifierKeptInItsDataFolder)
{
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const auto base = std::filesystem::temp_directory_path() / ("qvr-device-id-" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same process id would hold an old identifier, so it
    // goes first.
    std::filesystem::remove_all(base);
    Application::SetPersistentDataPath((base / "first").string());
    const std::string first = SystemInfo::deviceUniqueIdentifier();
    // The identifier is 32 lowercase hexadecimal digits, and asking again must not make a new one.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);

    // Changing the data folder is enough to get another identifier; no SystemInfo reset comes
    // between.
    Application::SetPersistentDataPath((base / "second").string());
    const std::string second = SystemInfo::deviceUniqueIdentifier();
    EXPECT_NE(second, first) << "another install";

    // The app started again over the first install: the same identifier, read from its folder.
    SystemInfo::Reset();
    // With SystemInfo just reset, only the file in the first folder can bring the same identifier
    // back.
    Application::SetPersistentDataPath((base / "first").string());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);

    // A damaged file is replaced by a fresh identifier.
    std::ofstream(base / "first" / SystemInfo::DeviceIdentifierFile) << "not an id";
    // The temporary stream above is closed at the end of its statement, so the damaged text is on
    // disk by now. The reset then forces the next call to look at the file.
    SystemInfo::Reset();
    const std::string fresh = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, first);

    // A value set by hand is returned as it is, even though it does not have the 32-digit form.
    SystemInfo::SetDeviceUniqueIdentifier("set-by-a-test");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "set-by-a-test");
    std::filesystem::remove_all(base);
}

TEST_F(ApplicationTest, ScreenResizeMakesTheSafeAreaFullScreen)
{
    EXPECT_EQ(1080, Screen::width());
    EXPECT_EQ(1920, Screen::height());
    EXPECT_EQ((Rect{0, 0, 1080, 1920}), Screen::safeArea());

    // This area leaves 80 units free at both ends: 80 + 1760 = 1840 of 1920. After the resize it
    // would no longer fit, so SetSize replaces it with the whole new screen.
    Screen::SetSafeArea({0, 80, 1080, 1760});
    Screen::SetSize(1920, 1080);
    EXPECT_EQ((Rect{0, 0, 1920, 1080}), Screen::safeArea());

    Screen::SetSafeArea({0, 80, 1080, 1760});
    // Reset restores the size and the safe area together, here from a turned screen with a custom
    // area.
    Screen::Reset();
    EXPECT_EQ(1080, Screen::width());
    EXPECT_EQ((Rect{0, 0, 1080, 1920}), Screen::safeArea());
}

} // namespace
} // namespace Engine
