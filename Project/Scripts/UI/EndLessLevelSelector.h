#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

// The endless-world selector (Game group, both bars; the header shows the high score on it). Its
// world labels and buttons come with the selector's own work; so far it is the registered screen
// the footer's endless tab opens.
class EndLessLevelSelector : public BaseScreen {};
