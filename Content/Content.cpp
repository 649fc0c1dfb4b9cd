#include "Platform/Engine/World.h"
