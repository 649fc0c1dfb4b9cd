/*
 * Builds the label text when the component wakes and hands it to VersionLabel; with no build
 * version just "#" remains.
 */
#include "Core/Scripts/RemoteContentBuildVersion.h"

#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"
#include "Core/Scripts/VersionLabel.h"

namespace QVR {

std::string RemoteContentBuildVersion::Text()
{
    return "#" + Core::Modules::RemoteContent_Core::GetBuildVersion().value_or("");
}

void RemoteContentBuildVersion::Awake() { VersionLabel::Write(gameObject(), Text()); }

} // namespace QVR
