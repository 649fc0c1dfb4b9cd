#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

// The story level map (Home group, footer only). Its buttons, progress bar and boss portrait come
// with the map's own work; so far it is the registered screen the footer's map tab opens.
class LevelSelect : public BaseScreen {};
