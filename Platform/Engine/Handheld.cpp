/*
 * Counts vibration requests in one process-wide number that can be read back and zeroed.
 */
#include "Platform/Engine/Handheld.h"

namespace Engine {

namespace {
int& Vibrations()
{
    static int count = 0;
    return count;
}
} // namespace

void Handheld::Vibrate() { ++Vibrations(); }

int Handheld::VibrationCount() { return Vibrations(); }

void Handheld::ResetStatics() { Vibrations() = 0; }

} // namespace Engine
