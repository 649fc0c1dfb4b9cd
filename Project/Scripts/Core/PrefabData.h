#pragma once

#include "Platform/Engine/Resources.h"

#include <string>

// A template by name: the key under which the pools keep its copy.
struct PrefabData {
    std::string name;
    Engine::Prefab prefab;
};
