#pragma once

#include "Core/Scripts/Core/Ads/AdDelegateState.h"

#include "Platform/Engine/Event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace QVR::Core::Ads {

// One banner unit shown at a screen position. The static tables say which banner and position each
// scene location of the game gets.
class BannerDelegate {
public:
    enum class Position {
        None = 0,
        TopCenter = 1,
        TopRight = 2,
        Center = 3,
        BottomRight = 4,
        BottomCenter = 5,
        BottomLeft = 6,
        TopLeft = 7
    };

    // x, y, width and height in screen units.
    struct Rect {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    std::string placement;

    static inline Engine::Event<Position, Rect> OnBannerShown;
    static inline Engine::Event<> OnBannerHidden;
    // A location mapped to no banner (null) means the default banner.
    static inline std::map<std::string, std::shared_ptr<BannerDelegate>> SceneLocationToBanner;
    static inline std::map<std::string, Position> SceneLocationToPosition;
    // The banner on screen; none when no banner is.
    static BannerDelegate* ActiveBanner() { return activeBanner_; }

    BannerDelegate(std::string placement, std::int32_t priority);
    virtual ~BannerDelegate();
    BannerDelegate(const BannerDelegate&) = delete;
    BannerDelegate& operator=(const BannerDelegate&) = delete;

    virtual AdDelegateState State() const { return state_; }
    virtual void SetState(AdDelegateState state) { state_ = state; }
    // Starts showing; the unit reports TriggerBannerShown once the banner is on screen.
    virtual void Show(Position position) = 0;
    virtual Rect GetRectOnScreen() = 0;
    // Removes the banner, also one still loading.
    virtual void Hide() = 0;
    static void ResetStatics();

protected:
    void TriggerBannerShown(const std::string& adNetwork, Position position);
    void TriggerBannerHidden();

    std::int32_t _priority = 0;

private:
    AdDelegateState state_ = AdDelegateState::Free;
    static inline BannerDelegate* activeBanner_ = nullptr;
};

std::string ToString(BannerDelegate::Position position);

} // namespace QVR::Core::Ads
