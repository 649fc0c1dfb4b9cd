#include "Core/Scripts/Core/Networking/InternetConnectivity.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/Log.h"

#include <exception>

namespace QVR::Core::Utils {

namespace {

std::string& ProbeAddressSetting()
{
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other files.
    static std::string address = InternetConnectivity::DefaultProbeAddress;
    return address;
}

} // namespace

Engine::Event<bool> InternetConnectivity::OnChanged;
Engine::Event<bool> InternetConnectivity::OnFirstCheckDone;

bool InternetConnectivity::IsConnected()
{
    if (!started_) {
        // Set before the routine's first segment runs, so a read from inside it starts nothing.
        started_ = true;
        QVRManager* host = QVRManager::Instance();
        if (host == nullptr) {
            // No host could be made: try again at the next read rather than never probing.
            started_ = false;
        } else {
            host->StartCoroutine(CheckInternetConnection());
        }
    }
    return isConnected_;
}

bool InternetConnectivity::ForceCheckInternetConnectivity(bool forceCheck)
{
    IsFirstCheckDone = !forceCheck;
    return IsConnected();
}

const std::string& InternetConnectivity::ProbeAddress() { return ProbeAddressSetting(); }

void InternetConnectivity::SetProbeAddress(std::string address) { ProbeAddressSetting() = std::move(address); }

void InternetConnectivity::SetIsConnected(bool isConnected)
{
    if (isConnected == isConnected_) {
        return;
    }
    // Stored before the event is raised, so a listener that reads IsConnected already sees the new
    // value. Starting from false, the results true, true, false raise OnChanged twice.
    isConnected_ = isConnected;
    Raise(OnChanged, isConnected);
}

Engine::Routine InternetConnectivity::CheckInternetConnection()
{
    // Covers a routine started directly rather than through IsConnected; without it the read below
    // would start a second one.
    started_ = true;
    for (;;) {
        co_await Engine::WaitForSecondsRealtime(1.0);
        if (IsConnected()) {
            co_await Engine::WaitForSecondsRealtime(TimeToCheckInSeconds);
        }
        auto request = Engine::HttpRequest::Head(ProbeAddress());
        request->SetTimeout(ProbeTimeoutSeconds);
        auto operation = request->Send();
        co_await operation->Wait();

        SetIsConnected(!request->error().has_value());
        // The flag stays false while the listeners run and turns true even if one throws, since
        // Raise swallows the exception.
        if (!IsFirstCheckDone) {
            Raise(OnFirstCheckDone, isConnected_);
            IsFirstCheckDone = true;
        }
    }
}

void InternetConnectivity::Raise(const Engine::Event<bool>& event, bool value)
{
    // A listener that throws must not end the probe routine, or the answer would freeze.
    try {
        event.Invoke(value);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void InternetConnectivity::ResetStatics()
{
    isConnected_ = false;
    // Lets the next IsConnected read start a probe routine again.
    started_ = false;
    IsFirstCheckDone = false;
    OnChanged.Clear();
    OnFirstCheckDone.Clear();
    ProbeAddressSetting() = DefaultProbeAddress;
}

} // namespace QVR::Core::Utils
