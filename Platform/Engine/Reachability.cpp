/*
 * Holds one process-wide reachability value that the getter and setter share through Current.
 */
#include "Platform/Engine/Reachability.h"

#include "Platform/Engine/World.h"

namespace Engine {

NetworkReachability& Reachability::Current()
{
    static NetworkReachability current = NetworkReachability::ReachableViaLocalAreaNetwork;
    // The static initializer adds the reset hook just once, on first use; the comma expression
    // supplies the bool, since the call's own result is not used.
    static const bool registered =
        (World::AddResetHook([] { current = NetworkReachability::ReachableViaLocalAreaNetwork; }), true);
    (void)registered;
    return current;
}

NetworkReachability Reachability::internetReachability() { return Current(); }

void Reachability::SetInternetReachability(NetworkReachability reachability) { Current() = reachability; }

} // namespace Engine
