#include "Project/Scripts/Core/ShadowProjection.h"

#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <cmath>

void ShadowProjection::Start() { _currentShadowSize = decalSize.x; }

void ShadowProjection::ScaleShadow(float jumpStartPos, float jumpHeight)
{
    if (jumpHeight == 0.0f) {
        return;
    }
    const float rise = std::fabs(transform().position().y - jumpStartPos);
    // High in the air (a flight, a fall from above the jump) the shrink would pass zero.
    const float size = std::max(0.0f, _currentShadowSize * (1.0f - shadowSaleDownPercent * rise / jumpHeight));
    decalSize = Engine::Vector3(size, size, decalSize.z);
}

void ShadowProjection::ResetShadow()
{
    decalSize = Engine::Vector3(_currentShadowSize, _currentShadowSize, decalSize.z);
}
