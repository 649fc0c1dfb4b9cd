#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Math.h"

// Values shared by the run code and the screens.
class Constants {
public:
    Constants() = delete;

    // Euler angles of the camera follow target.
    static constexpr Engine::Vector3 FollowTargetBackRotation{7.0f, 180.0f, 0.0f};
    static constexpr Engine::Vector3 FollowTargetFrontRotation{15.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 FollowTargetUnderBridgeRotationLeftLane{0.0f, 5.0f, 0.0f};
    static constexpr Engine::Vector3 FollowTargetUnderBridgeRotationRightLane{0.0f, -5.0f, 0.0f};
    // The x of the left, centre and right lanes, in the x, y and z components.
    static constexpr Engine::Vector3 LanePos{-1.25f, 0.0f, 1.25f};

    static constexpr Engine::Color Fade{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr Engine::Color ResetFade{1.0f, 1.0f, 1.0f, 0.5f};
    // 8-bit 170, 87, 37.
    static constexpr Engine::Color HighLight{0.6666667f, 0.34117648f, 0.14509805f, 1.0f};
    // Alpha 175 of 255.
    static constexpr Engine::Color ShadowColorHome{0.0f, 0.0f, 0.0f, 0.6862745f};
    // 8-bit 0, 255, 177.
    static constexpr Engine::Color ShadowColorCharacterSelect{0.0f, 1.0f, 0.69411767f, 1.0f};

    // Share of the ability meter that one sweet fills.
    static constexpr float SweetorbPercent = 0.33333334f;
    // Gem price of the first revive of a run, and the step by which it rises.
    static constexpr int SaveMeGems = 4;
    // Score points per tick while the score multiplier runs.
    static constexpr int ScoreMultiplier = 5;
    // Forward speed of the speed-boost abilities.
    static constexpr int SpeedBoost = 25;

    // Scene-location names.
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* LevelComplete = "LevelComplete";
    static constexpr const char* LevelFailed = "LevelFailed";
    static constexpr const char* PauseMenu = "PauseMenu";
};
