/*
 * Keeps a single process-wide value in a function-local static behind Current(), which the getter
 * copies, the setter overwrites and ResetStatics returns to its initial value.
 */
#include "Platform/Engine/Reachability.h"

namespace Engine {

NetworkReachability& Reachability::Current()
{
    static NetworkReachability current = NetworkReachability::ReachableViaLocalAreaNetwork;
    return current;
}

void Reachability::ResetStatics() { Current() = NetworkReachability::ReachableViaLocalAreaNetwork; }

NetworkReachability Reachability::internetReachability() { return Current(); }

void Reachability::SetInternetReachability(NetworkReachability reachability) { Current() = reachability; }

} // namespace Engine
