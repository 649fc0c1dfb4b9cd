/*
 * Joins the engine's version and the current country code into one text and writes it to the label
 * during Awake.
 */
#include "Core/Scripts/AppVersion.h"

#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"
#include "Core/Scripts/VersionLabel.h"

#include "Platform/Engine/Application.h"

namespace QVR {

std::string AppVersion::Text()
{
    return Engine::Application::version() + "#" + Core::Modules::ProxyAnalytics_Core::CurrentCountryCode.value_or("");
}

void AppVersion::Awake() { VersionLabel::Write(gameObject(), Text()); }

} // namespace QVR
