// The ad configuration document from the backend, read into the waterfall's entries.
#include "Fuzz/FuzzTarget.h"

#include "Core/Scripts/Core/Ads/AdDelegateMetadata.h"

#include "Platform/Engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::Json document = Engine::ParseJson(Fuzz::Text(data, size));
    // Text that is not JSON parses to a discarded value, which is no object either, so it leaves
    // here along with arrays, numbers and strings.
    if (!document.is_object()) {
        return 0;
    }
    for (const char* group : {"default", "start", "middle", "rewarded"}) {
        const auto it = document.find(group);
        // Both containers are walked: an object gives its member values, an array its elements.
        if (it == document.end() || !(it->is_object() || it->is_array())) {
            continue;
        }
        for (const auto& entry : *it) {
            (void)QVR::Ads::AdDelegateMetadata::FromJson(entry, group);
        }
    }
    return 0;
}
