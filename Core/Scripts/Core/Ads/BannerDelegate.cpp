#include "Core/Scripts/Core/Ads/BannerDelegate.h"

#include "Platform/Engine/World.h"

#include <utility>

namespace QVR::Core::Ads {

namespace {
const bool resetRegistered = [] {
    Engine::World::AddResetHook([] {
        BannerDelegate::OnBannerShown.Clear();
        BannerDelegate::OnBannerHidden.Clear();
        BannerDelegate::SceneLocationToBanner.clear();
        BannerDelegate::SceneLocationToPosition.clear();
    });
    return true;
}();
} // namespace

BannerDelegate::BannerDelegate(std::string placement, std::int32_t priority)
    : placement(std::move(placement)), _priority(priority)
{}

BannerDelegate::~BannerDelegate()
{
    if (activeBanner_ == this) {
        activeBanner_ = nullptr;
    }
}

void BannerDelegate::TriggerBannerShown(const std::string& adNetwork, Position position)
{
    (void)adNetwork;
    const Rect rect = GetRectOnScreen();
    OnBannerShown.Invoke(position, rect);
    activeBanner_ = this;
    SetState(AdDelegateState::Showing);
}

void BannerDelegate::TriggerBannerHidden()
{
    OnBannerHidden.Invoke();
    if (activeBanner_ == this) {
        activeBanner_ = nullptr;
    }
    SetState(AdDelegateState::Free);
}

std::string ToString(BannerDelegate::Position position)
{
    switch (position) {
    case BannerDelegate::Position::None: return "None";
    case BannerDelegate::Position::TopCenter: return "TopCenter";
    case BannerDelegate::Position::TopRight: return "TopRight";
    case BannerDelegate::Position::Center: return "Center";
    case BannerDelegate::Position::BottomRight: return "BottomRight";
    case BannerDelegate::Position::BottomCenter: return "BottomCenter";
    case BannerDelegate::Position::BottomLeft: return "BottomLeft";
    case BannerDelegate::Position::TopLeft: return "TopLeft";
    }
    return std::to_string(static_cast<int>(position));
}

} // namespace QVR::Core::Ads
