/*
 * Turns the command line into one run of the game: bad options, help and version end it early,
 * otherwise a session plays and its result becomes the exit code.
 */
#include "App/Options.h"
#include "App/Session.h"

#include "Content/GameState.h"

#include "Platform/Engine/ProcessState.h"
#include "Platform/Engine/World.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    Engine::ProcessState::Use(Content::GameState());
    const App::ParseResult parsed = App::ParseOptions(argc, argv);
    // Checked before help and version, so a parse error wins over both and exits with 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "qvr_play: %s\ntry 'qvr_play --help'\n", parsed.error.c_str());
        return App::Session::BadInput;
    }
    if (parsed.options.help) {
        std::printf("%s", App::Usage().c_str());
        return 0;
    }
    if (parsed.options.version) {
        std::printf("%s\n", App::VersionLine().c_str());
        return 0;
    }
    // Declared outside the block so it outlives the session, whose destructor runs before the
    // world is reset.
    int code = 0;
    {
        App::Session session(parsed.options, std::cout, std::cerr);
        code = session.Run();
    }
    // Objects go while the engine's own statics still stand, not in the static destruction at exit.
    Engine::World::Reset();
    return code;
}
