#pragma once

#include "Project/Scripts/Core/BasePanel.h"

// The overlay the kidnap comic shows while its pages load; showing, hiding and back do nothing.
class Transition : public BasePanel {};
