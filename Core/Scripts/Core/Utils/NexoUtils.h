#pragma once

#include "Core/Scripts/Core/Utils/PreConfigMetadata.h"

#include <optional>

namespace QVR::Core::Utils {

// Client of the maker's backend configuration service. At every launch it asks for the
// pre-configuration; IsInitialized turns true once that request has ended, with or without a reply.
class NexoUtils {
public:
    bool IsInitialized = false;

    static NexoUtils& Instance();
    // The parsed reply; none until the request has ended.
    const std::optional<Utils::PreConfigMetadata>& PreConfigMetadata() const { return preConfigMetadata_; }

    // Called once per launch by the core configuration module.
    static void Init();
    void GetPreConfigMetadata();

private:
    void OnPreConfigMetadata();

    std::optional<Utils::PreConfigMetadata> preConfigMetadata_;
};

} // namespace QVR::Core::Utils
