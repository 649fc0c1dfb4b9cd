/*
 * Builds one table that pairs a label with the static function that puts back one piece of
 * process-wide state on the platform side. Building it resets nothing: the rows hold only function
 * addresses, and the calls happen when the table is walked. The position of a row matters, because
 * a reset may still read state that belongs to a later row. A static that no row covers is not put
 * back through this layer.
 */
#include "Platform/Ads/AdsSdk.h"
#include "Platform/Analytics/AnalyticsSdk.h"
#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/AudioListener.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/Cameras/CameraShakes.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/Handheld.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/ProcessState.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"
#include "Platform/RemoteConfig/ConfigManager.h"
#include "Platform/RemoteConfig/ConfigServer.h"

namespace Engine {

// The stand-ins first, while the engine's clock and preferences they may read still stand; the
// engine's own facts last.
const ProcessState::Layer& PlatformState()
{
    // Built on the first call and kept until exit, so the returned reference can be held. Place a
    // new row above Time, PlayerPrefs and Clock if its reset reads any of them. ConfigManager
    // stands before ConfigServer, so queued answers and subscribers are dropped before the
    // server's own reset.
    static const ProcessState::Layer layer{
        "Platform",
        {
            {"World subsystems (physics, animation, tweens, HTTP, ads, asset loads)", &World::ResetSubsystems},
            {"AdsSdk", &Ads::AdsSdk::Reset},
            {"AdsSdkSettings", &Ads::AdsSdkSettings::Reset},
            {"AnalyticsSdk", &Analytics::AnalyticsSdk::Reset},
            {"JavaRuntime", &Android::JavaRuntime::Reset},
            {"ConfigManager", &RemoteConfig::ConfigManager::Reset},
            {"ConfigServer", &RemoteConfig::ConfigServer::Reset},
            {"AudioListener", &AudioListener::ResetStatics},
            {"AudioPlayLog", &AudioPlayLog::Clear},
            {"VirtualCamera", &Cameras::VirtualCamera::ResetStatics},
            {"CameraShakes", &Cameras::CameraShakes::ResetStatics},
            {"UI modal blockers", &UI::ResetStatics},
            {"Reachability", &Reachability::ResetStatics},
            {"RenderSettings", &RenderSettings::ResetStatics},
            {"Handheld", &Handheld::ResetStatics},
            {"Time", &Time::Reset},
            {"Application", &Application::Reset},
            {"SystemInfo", &SystemInfo::Reset},
            {"Screen", &Screen::Reset},
            {"Input", &Input::Reset},
            {"Random", &Random::Reset},
            {"PlayerPrefs", &PlayerPrefs::Reset},
            {"Clock", &Clock::Reset},
        },
        {},
    };
    return layer;
}

} // namespace Engine
