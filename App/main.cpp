#include "Platform/Engine/World.h"

#include <cstdio>

int main()
{
    Engine::World::Step(1.0f / 60.0f);
    std::printf("frames: 1\n");
    return 0;
}
