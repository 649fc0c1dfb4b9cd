#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"

#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of a video-ad module for TV devices, placed per scene location like banners. Nothing in the
// game implements it, so Instance stays empty and every entry point does nothing or answers false.
class VastAds_Core : public Module {
public:
    std::optional<std::string> currentLocation;

    static VastAds_Core* Instance();

    static bool CanShowAds(const std::optional<std::string>& location);
    static bool ShouldDisablePromos(const std::optional<std::string>& location);
    static void RegisterSceneLocation(std::optional<std::string> location);
    static void ResumeAds();

    virtual bool IsAdAvailable(const std::optional<std::string>& location) = 0;
    virtual bool IsSingleViewOnScreen(const std::optional<std::string>& location) = 0;
    virtual void ShowAd(const std::optional<std::string>& location) = 0;
    virtual void CloseAd() = 0;
    void OnVideoPlayerStateChanged(bool isPlaying) { (void)isPlaying; }

protected:
    static void SetInstance(VastAds_Core* instance);

private:
    static Engine::Ref<VastAds_Core> instance_;
};

} // namespace QVR::Core::Modules
