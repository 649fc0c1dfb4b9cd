#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

// The settings screen (Game group, footer only). Its switches, version label and links come with
// the settings' own work; so far it is the registered screen the header's settings button opens.
class Settings : public BaseScreen {};
