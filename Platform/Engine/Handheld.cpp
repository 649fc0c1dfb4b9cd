/*
 * Counts vibration requests in a function-local static, whose first use also registers the hook
 * that zeroes it.
 */
#include "Platform/Engine/Handheld.h"

#include "Platform/Engine/World.h"

namespace Engine {

namespace {
int& Count()
{
    static int count = 0;
    static const bool registered = (World::AddResetHook([] { count = 0; }), true);
    (void)registered;
    return count;
}
} // namespace

void Handheld::Vibrate() { ++Count(); }

int Handheld::VibrationCount() { return Count(); }

} // namespace Engine
