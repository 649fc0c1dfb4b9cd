#pragma once

#include "Core/DataManagement/DataManagementFixture.h"
#include "Support/LoopbackServer.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/World.h"

#include <functional>

namespace Testing {

// Runs the routines of a test.
class RoutineRunner : public Engine::Component {};

// A fresh engine with a data folder of the test's own and a loopback server; handlers go on
// `server.server()` before StartServer().
class NetworkingFixture : public DataManagementFixture {
protected:
    void TearDown() override
    {
        server.Stop();
        DataManagementFixture::TearDown();
    }

    void StartServer() { server.Start(); }

    RoutineRunner& Runner()
    {
        if (runner_ == nullptr) {
            runner_ = &Engine::GameObject::Create("Runner").AddComponent<RoutineRunner>();
        }
        return *runner_;
    }

    // Steps frames until `done` holds; false when it does not within the bound.
    static bool StepUntil(const std::function<bool()>& done, float dt = FrameTime, int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Engine::World::Step(dt);
        }
        return done();
    }

    LoopbackServer server;

private:
    RoutineRunner* runner_ = nullptr;
};

} // namespace Testing
