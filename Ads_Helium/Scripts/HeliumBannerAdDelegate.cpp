/*
 * Shows one banner view at a time through the ad SDK. Show drops the view before it, creates a new
 * one and starts a coroutine that polls the load until it completes or times out. Each drop raises
 * viewGeneration_, and the coroutine compares the number it was given with the current one, so
 * only the latest show can change the state or announce a banner.
 */
#include "Ads_Helium/Scripts/HeliumBannerAdDelegate.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace QVR::Ads::Helium {

using Engine::Ads::ScreenLocation;

// The base is initialised before the member, so it gets its copy of the string before the string
// is moved away.
HeliumBannerAdDelegate::HeliumBannerAdDelegate(std::string placement, std::int32_t priority)
    : BannerDelegate(placement, priority), _placementID(std::move(placement))
{}

ScreenLocation HeliumBannerAdDelegate::LocationOf(Position position)
{
    switch (position) {
    case Position::TopLeft: return ScreenLocation::TopLeft;
    case Position::TopCenter: return ScreenLocation::TopCenter;
    case Position::TopRight: return ScreenLocation::TopRight;
    case Position::Center: return ScreenLocation::Center;
    case Position::BottomLeft: return ScreenLocation::BottomLeft;
    case Position::BottomCenter: return ScreenLocation::BottomCenter;
    case Position::BottomRight: return ScreenLocation::BottomRight;
    case Position::None: break;
    }
    // Position::None ends up here, and so does any value outside the list.
    return ScreenLocation::TopRight;
}

void HeliumBannerAdDelegate::Show(Position position)
{
    // A visible banner goes through Hide, so that its hiding is announced before the new one
    // loads. A view that is still loading is dropped without an announcement.
    if (State() == Core::Ads::AdDelegateState::Showing) {
        Hide();
    } else {
        DropView();
    }
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        Engine::Debug::LogError("Error in Loading Banner Ad: no framework host");
        return;
    }
    _bannerView = Engine::Ads::AdsSdk::CreateBannerView();
    SetState(Core::Ads::AdDelegateState::Loading);
    auto task = _bannerView->Load(_placementID, LocationOf(position));
    // The number is read after the drop above. A first show passes 1 and a second passes 2, so the
    // first load finds 1 against 2 and ends.
    host->StartCoroutine(LoadAsync(std::move(task), viewGeneration_, position));
}

Engine::Routine
HeliumBannerAdDelegate::LoadAsync(std::shared_ptr<Engine::Ads::Task<Engine::Ads::BannerLoadResult>> task,
                                  std::uint64_t view, Position position)
{
    const std::shared_ptr<HeliumBannerAdDelegate> self = shared_from_this();
    const double until = Engine::Time::realtimeSinceStartup() + LoadTimeoutSeconds;
    while (!task->IsCompleted() && Engine::Time::realtimeSinceStartup() < until) {
        co_await Engine::NextFrame{};
    }
    // Checked before the result is looked at: a failed load of an old view would otherwise drop
    // the newer view.
    if (view != viewGeneration_) {
        co_return;
    }
    const std::optional<std::string> error =
        task->IsCompleted() ? task->Result().error : std::optional<std::string>("load timed out");
    if (error) {
        Engine::Debug::Log("Error in Loading Banner Ad: " + *error);
        DropView();
        SetState(Core::Ads::AdDelegateState::Free);
        co_return;
    }
    Engine::Debug::Log("Banner Ad Loaded Successfully");
    TriggerBannerShown("Helium", position);
}

void HeliumBannerAdDelegate::DropView()
{
    ++viewGeneration_;
    if (_bannerView) {
        _bannerView->Reset();
        _bannerView->Destroy();
        _bannerView.reset();
    }
}

void HeliumBannerAdDelegate::Hide()
{
    DropView();
    TriggerBannerHidden();
}

} // namespace QVR::Ads::Helium
