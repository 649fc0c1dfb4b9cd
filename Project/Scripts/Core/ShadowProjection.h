#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

// The runner's blob shadow: a decal on the ground that shrinks while the runner is in the air.
class ShadowProjection : public Engine::Component {
public:
    // The decal's size: width, height and projection depth.
    Engine::Vector3 decalSize = Engine::Vector3::one();
    // Share of the size lost at the jump apex.
    float shadowSaleDownPercent = 0.0f;

    // Scales the decal by the shadow object's height above where the jump started.
    void ScaleShadow(float jumpStartPos, float jumpHeight);
    void ResetShadow();

protected:
    void Start() override;

private:
    float _currentShadowSize = 1.0f;
};
