#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"

#include <functional>
#include <memory>

namespace EditorAds {

// A test ad: a black panel under the host with "Close", plus "Grant Reward" for a rewarded unit.
class EditorAdDelegate : public QVR::Core::Ads::AdDelegate, public std::enable_shared_from_this<EditorAdDelegate> {
public:
    static constexpr const char* PanelName = "Editor Test Ad";

    std::function<bool()> isReady;
    bool isRewarded = false;

    EditorAdDelegate(std::function<bool()> isReady, bool isRewarded);

    bool IsReady() override { return isReady ? isReady() : false; }
    void LoadAd() override {}
    void StopLoading() override {}
    // The waterfall shows only ready units, so readiness is not tested again here.
    Engine::Routine ShowAd() override;
};

} // namespace EditorAds
