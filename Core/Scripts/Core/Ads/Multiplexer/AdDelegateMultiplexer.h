#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"
#include "Core/Scripts/Core/Ads/AdManager.h"

#include <memory>
#include <vector>

namespace QVR::Ads {

// The waterfall of one ad kind: the networks' units in a fixed order. One loop on the host keeps a
// unit loaded by walking the order with retries; a show takes the first ready unit. Its state follows
// its units (Showing while one shows), so the ads module's "another ad" test sees a show.
class AdDelegateMultiplexer : public Core::Ads::AdDelegate {
public:
    std::vector<std::shared_ptr<Core::Ads::AdDelegate>> adDelegates;
    AdManager::Type _type;

    // Null units are dropped.
    AdDelegateMultiplexer(AdManager::Type type, std::vector<std::shared_ptr<Core::Ads::AdDelegate>> units);

    bool IsReady() override;
    bool IsLoading() const;
    bool IsShowing() const;
    Core::Ads::AdDelegateState State() const override;
    // Starts the loop unless one runs already.
    void LoadAd() override;
    Engine::Routine ShowAd() override;
    // Stops the units' loads; the loop ends at its next turn.
    void StopLoading() override;
    bool Holds(const Core::Ads::AdDelegate& unit) const override;

    // The loop is allowed to go on.
    bool IsCaching() const { return loop_->isCaching; }

private:
    struct Loop {
        bool isCaching = false;
        bool running = false;
    };
    static Engine::Routine LoadAsync(std::vector<std::shared_ptr<Core::Ads::AdDelegate>> units,
                                     std::shared_ptr<Loop> loop);

    std::shared_ptr<Loop> loop_ = std::make_shared<Loop>();
};

} // namespace QVR::Ads
