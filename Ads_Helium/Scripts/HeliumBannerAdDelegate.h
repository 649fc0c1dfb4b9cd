#pragma once

#include "Core/Scripts/Core/Ads/BannerDelegate.h"

#include "Platform/Ads/AdsSdk.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QVR::Ads::Helium {

// The banner unit of the ad mediation SDK. It keeps one view at most: a show replaces the view of
// the one before, and a hide drops a view that is still loading, whose load then comes to nothing.
class HeliumBannerAdDelegate : public Core::Ads::BannerDelegate,
                               public std::enable_shared_from_this<HeliumBannerAdDelegate> {
public:
    static constexpr double LoadTimeoutSeconds = 30.0;

    HeliumBannerAdDelegate(std::string placement, std::int32_t priority);

    void Show(Position position) override;
    Rect GetRectOnScreen() override { return {}; }
    void Hide() override;

    static Engine::Ads::ScreenLocation LocationOf(Position position);

private:
    Engine::Routine LoadAsync(std::shared_ptr<Engine::Ads::Task<Engine::Ads::BannerLoadResult>> task,
                              std::uint64_t view, Position position);
    void DropView();

    std::string _placementID;
    std::shared_ptr<Engine::Ads::BannerView> _bannerView;
    // Counts views, so that a load finishing for a view since dropped is told apart.
    std::uint64_t viewGeneration_ = 0;
};

} // namespace QVR::Ads::Helium
