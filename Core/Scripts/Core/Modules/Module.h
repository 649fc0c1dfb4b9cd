#pragma once

#include "Platform/Engine/DataAsset.h"

namespace QVR {
class QVRManager;
}

namespace QVR::Core::Modules {

// Base of every framework service module: a data asset listed in the host's template. The load hook
// runs when the asset is loaded (modules publish their static Instance there or in Init); the host
// calls Init on each module in list order, one per frame.
class Module : public Engine::DataAsset {
public:
    bool isEnabled = true;

    // Sets isEnabled; overrides call it first.
    virtual void Init(QVRManager& manager);

protected:
    // The load hook.
    virtual void OnLoad() = 0;

    void OnEnable() override;
};

} // namespace QVR::Core::Modules
