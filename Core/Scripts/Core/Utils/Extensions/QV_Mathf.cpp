#include "Core/Scripts/Core/Utils/Extensions/QV_Mathf.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace QVR::Core::Utils::Extension {

Engine::Transform* QV_Mathf::GetChild(Engine::Transform& transform, const std::vector<int>& indices)
{
    Engine::Transform* at = &transform;
    for (const int index : indices) {
        if (index < 0 || index >= at->childCount()) {
            return nullptr;
        }
        at = &at->GetChild(index);
    }
    return at;
}

Engine::Rect QV_Mathf::WorldRect(const Engine::RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    const Engine::Vector3 low = corners[0];
    const Engine::Vector3 high = corners[2];
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool QV_Mathf::Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b)
{
    return Overlaps(a, b, false);
}

namespace {

Engine::Rect TurnedRightWayRound(Engine::Rect r)
{
    if (r.width < 0.0f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

} // namespace

bool QV_Mathf::Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b, bool allowInverse)
{
    Engine::Rect ra = WorldRect(a);
    Engine::Rect rb = WorldRect(b);
    if (allowInverse) {
        ra = TurnedRightWayRound(ra);
        rb = TurnedRightWayRound(rb);
    }
    return ra.x < rb.x + rb.width && rb.x < ra.x + ra.width && ra.y < rb.y + rb.height && rb.y < ra.y + ra.height;
}

} // namespace QVR::Core::Utils::Extension
