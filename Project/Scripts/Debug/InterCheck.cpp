#include "Project/Scripts/Debug/InterCheck.h"

#include "Core/Scripts/Core/Networking/InternetConnectivity.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"

using QVR::Core::Utils::InternetConnectivity;

void InterCheck::Start()
{
    Engine::Debug::Log("Inter : " + Engine::TextForm::Bool(InternetConnectivity::IsConnected()));
    _changed = InternetConnectivity::OnChanged.Subscribe(
        [](bool connected) { Engine::Debug::Log("Internet " + Engine::TextForm::Bool(connected)); });
}

// The connectivity event outlives this object: a listener left on it would log for a gone object.
void InterCheck::OnDestroy() { InternetConnectivity::OnChanged.Unsubscribe(_changed); }
