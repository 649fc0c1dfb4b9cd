#pragma once

#include "Support/EngineFixture.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/World.h"

namespace Testing {

// A fresh engine whose preferences store reads the test's own data folder.
class SaveDataFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::PlayerPrefs::Reset();
    }

    // The process dies and starts again: only what reached the file is there.
    void Relaunch()
    {
        Engine::World::Reset();
        UseTestDataFolder();
        Engine::PlayerPrefs::Reset();
    }
};

} // namespace Testing
