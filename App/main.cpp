#include "App/Options.h"
#include "Content/Content.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <cstdio>
#include <string>

namespace {

// The session's account goes to standard output; the engine's log lines join it in order.
void PrintLogEntry(const Engine::LogEntry& entry)
{
    if (entry.type == Engine::LogType::Log) {
        std::printf("log: %s\n", entry.message.c_str());
    } else {
        std::printf("%s: %s\n", Engine::LogTypeName(entry.type), entry.message.c_str());
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const App::ParseResult parsed = App::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "qvr_play: %s\n%s", parsed.error.c_str(), App::Usage().c_str());
        return 2;
    }
    const App::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", App::Usage().c_str());
        return 0;
    }

    Engine::Debug::SetSink(PrintLogEntry);
    Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::Random::InitState(options.seed);

    Content::RegisterAll(options.logMask);
    Engine::World::Boot("Home");
    // The framework host comes up on its first use, as the home scene's screens would ask for it;
    // its modules then start one per frame and write their boot log.
    QVR::QVRManager::Instance();
    Engine::World::StepSeconds(options.seconds, options.frameTime);

    std::printf("session: %lld frames, %.2f s of game time, scene \"%s\", %zu objects, data in %s\n",
                static_cast<long long>(Engine::Time::frameCount()), Engine::Time::time(),
                Engine::SceneManager::GetActiveScene().name().c_str(), Engine::World::LiveObjectCount(),
                options.dataDir.c_str());
    Engine::World::Quit();
    return 0;
}
