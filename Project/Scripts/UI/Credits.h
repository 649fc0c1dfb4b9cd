#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

// The credits screen (Game group, footer only). Its scrolling list comes with the credits' own
// work; so far it is the registered screen the settings lead to.
class Credits : public BaseScreen {};
