#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"

#include <string>

namespace QVR::Core::Utils {

// The program's one answer to whether the device is online. The first read of IsConnected starts
// an endless probe routine on the framework host: a HEAD request to the probe address with a 30 s
// time-out, one second after the previous probe while offline and eleven seconds after it while
// online (all real time, so it goes on while the game is paused). Any failure, time-out or error
// status is offline.
class InternetConnectivity {
public:
    static constexpr int TimeToCheckInSeconds = 10;
    static constexpr double ProbeTimeoutSeconds = 30.0;
    // The HTTPS root of a large public site that answers HEAD requests.
    static constexpr const char* DefaultProbeAddress = "https://www.google.com/";

    // The pending first-check notification has been delivered.
    static inline bool IsFirstCheckDone = false;
    // Raised with the new value when a probe's result differs from IsConnected.
    static Engine::Event<bool> OnChanged;
    // Raised after the next completed probe while IsFirstCheckDone is false (after OnChanged).
    static Engine::Event<bool> OnFirstCheckDone;

    // The last completed probe's result, at once; false until the first probe has completed. The
    // first read starts the probe routine on the host (creating the host when none exists).
    static bool IsConnected();
    // Sets IsFirstCheckDone to !forceCheck and answers IsConnected: true re-arms OnFirstCheckDone
    // for the next completed probe, false drops a pending one. It never starts a probe itself.
    static bool ForceCheckInternetConnectivity(bool forceCheck);

    // A setting; tests point it at a loopback server.
    static const std::string& ProbeAddress();
    static void SetProbeAddress(std::string address);

    // Records a probe result, raising OnChanged on a change.
    static void SetIsConnected(bool isConnected);
    // The probe routine.
    static Engine::Routine CheckInternetConnection();
    static void ResetStatics();

private:
    static void Raise(const Engine::Event<bool>& event, bool value);

    static inline bool isConnected_ = false;
    static inline bool started_ = false;
};

} // namespace QVR::Core::Utils
