/*
 * Holds one offset per source in a list that lives as long as the program, and sums them on
 * request. Sources are identified by address alone, which is compared and never followed, so an
 * entry stays until Remove or ResetStatics takes it out.
 */
#include "Platform/Engine/Cameras/CameraShakes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::Cameras {

namespace {

std::vector<std::pair<const void*, Vector3>>& Offsets()
{
    static std::vector<std::pair<const void*, Vector3>> offsets;
    return offsets;
}

} // namespace

void CameraShakes::Set(const void* source, Vector3 offset)
{
    auto& offsets = Offsets();
    const auto found =
        std::find_if(offsets.begin(), offsets.end(), [source](const auto& e) { return e.first == source; });
    if (found != offsets.end()) {
        // A repeated Set replaces the offset, so one source never adds up with itself.
        found->second = offset;
    } else {
        offsets.emplace_back(source, offset);
    }
}

void CameraShakes::Remove(const void* source)
{
    std::erase_if(Offsets(), [source](const auto& e) { return e.first == source; });
}

Vector3 CameraShakes::Total()
{
    Vector3 sum = Vector3::zero();
    for (const auto& entry : Offsets()) {
        sum += entry.second;
    }
    return sum;
}

int CameraShakes::Count() { return static_cast<int>(Offsets().size()); }

void CameraShakes::ResetStatics() { Offsets().clear(); }

} // namespace Engine::Cameras
