/*
 * Writes the current connectivity to the log once, then keeps a subscription in a member so that
 * later changes are logged as well.
 */
#include "Project/Scripts/Debug/InterCheck.h"

#include "Core/Scripts/Core/Networking/InternetConnectivity.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"

using QVR::Core::Utils::InternetConnectivity;

void InterCheck::Start()
{
    Engine::Debug::Log("Inter : " + Engine::TextForm::Bool(InternetConnectivity::IsConnected()));
    _changed = InternetConnectivity::OnChanged.Listen(
        [](bool connected) { Engine::Debug::Log("Internet " + Engine::TextForm::Bool(connected)); });
}
