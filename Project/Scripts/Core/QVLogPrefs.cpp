/*
 * Sets the framework's log channels through one fixed context mask.
 */
#include "Project/Scripts/Core/QVLogPrefs.h"

#include "Core/Scripts/Core/Logging/QVLog.h"

void QVLogPrefs::Init() { QVR::Core::Logging::QVLog::SetContextMask(68); }
