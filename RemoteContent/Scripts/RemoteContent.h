#pragma once

#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"

#include <memory>
#include <vector>

namespace QVR::RemoteContent {

class ContentGroupHandle;

// The remote-content module over the asset system. At start-up it initialises the asset system and
// starts the size queries of the group handles made before that.
class RemoteContent : public Core::Modules::RemoteContent_Core {
public:
    // Handles made while the asset system was not initialised, in the order they were made.
    static inline std::vector<std::shared_ptr<ContentGroupHandle>> GroupHandlesToInitialize;

    // The module as this kind; null when there is none or it is of another kind.
    static RemoteContent* instance();

    void Init(QVRManager& manager) override;

private:
    static const bool resetHookAdded_;
};

} // namespace QVR::RemoteContent
