/*
 * Stateless float checks, plus a vibration call that asks for the player's setting each time
 * before it reaches the device.
 */
#include "Project/Scripts/Core/Utility.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Handheld.h"

#include <cmath>

bool Utility::IsApproximate(float a, float target, float precision) { return std::fabs(a) <= target + precision; }

bool Utility::InRange(float num, float min, float max) { return min <= num && num < max; }

void Utility::Vibrate()
{
    if (PlayerData::EnableVibration()) {
        Engine::Handheld::Vibrate();
    }
}
