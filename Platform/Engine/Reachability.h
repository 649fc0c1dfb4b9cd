#pragma once

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The device's own report of whether any network is there, as the platform gives it without a
// request. Tests set the device offline here; the addressable-asset downloads read it every frame.
// A fresh world is on a local network.
class Reachability {
public:
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static bool IsOffline() { return internetReachability() == NetworkReachability::NotReachable; }
    static void ResetStatics();

private:
    static NetworkReachability& Current();
};

} // namespace Engine
