/*
 * Keeps the shared record of which banner is on screen and tells subscribers when one appears or
 * goes. A concrete unit calls the two Trigger methods; each notifies subscribers first and only
 * then updates the active pointer and the unit's state.
 */
#include "Core/Scripts/Core/Ads/BannerDelegate.h"

#include "Platform/Engine/TextForm.h"

#include <utility>

namespace QVR::Core::Ads {

BannerDelegate::BannerDelegate(std::string placement, std::int32_t priority)
    : placement(std::move(placement)), _priority(priority)
{}

BannerDelegate::~BannerDelegate()
{
    // Without this the static pointer would dangle once the active banner dies. Another banner's
    // entry is left alone.
    if (activeBanner_ == this) {
        activeBanner_ = nullptr;
    }
}

void BannerDelegate::ResetStatics()
{
    OnBannerShown.Clear();
    OnBannerHidden.Clear();
    // The map shares ownership, so a banner held nowhere else is destroyed here, and its
    // destructor clears the active pointer if it was the active one.
    SceneLocationToBanner.clear();
    SceneLocationToPosition.clear();
}

void BannerDelegate::TriggerBannerShown(const std::string& adNetwork, Position position)
{
    (void)adNetwork;
    const Rect rect = GetRectOnScreen();
    // Subscribers run before the active pointer is updated, so a handler that reads ActiveBanner()
    // still gets the previous value.
    OnBannerShown.Invoke(position, rect);
    activeBanner_ = this;
    SetState(AdDelegateState::Showing);
}

void BannerDelegate::TriggerBannerHidden()
{
    OnBannerHidden.Invoke();
    // A hide reported after another banner became active must not wipe that banner's entry.
    if (activeBanner_ == this) {
        activeBanner_ = nullptr;
    }
    SetState(AdDelegateState::Free);
}

namespace {
constexpr auto BannerDelegatePositionNames =
    Engine::NamesOf<BannerDelegate::Position>({{BannerDelegate::Position::None, "None"},
                                               {BannerDelegate::Position::TopCenter, "TopCenter"},
                                               {BannerDelegate::Position::TopRight, "TopRight"},
                                               {BannerDelegate::Position::Center, "Center"},
                                               {BannerDelegate::Position::BottomRight, "BottomRight"},
                                               {BannerDelegate::Position::BottomCenter, "BottomCenter"},
                                               {BannerDelegate::Position::BottomLeft, "BottomLeft"},
                                               {BannerDelegate::Position::TopLeft, "TopLeft"}});
} // namespace

std::string ToString(BannerDelegate::Position position)
{
    return Engine::TextForm::Enum(BannerDelegatePositionNames, position);
}

} // namespace QVR::Core::Ads
