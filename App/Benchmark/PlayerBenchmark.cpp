// Simulated game seconds per wall-clock second of the headless player, autopilot on, one core:
// a story level (level 1, the save prepared for it) and ten minutes of the Village.
#include "App/Options.h"
#include "App/Session.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace {

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

App::Options BenchOptions(const std::string& name)
{
    App::Options options;
    options.dataDir =
        (std::filesystem::temp_directory_path() / ("qvr-bench-" + std::to_string(::getpid()) + "-" + name)).string();
    std::filesystem::remove_all(options.dataDir);
    return options;
}

void RunSession(benchmark::State& state, App::Options options)
{
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(options.dataDir);
        state.ResumeTiming();
        App::Session session(options, quiet, quiet);
        session.SetFreshWorld(true);
        const int code = session.Run();
        if (code != App::Session::Planned) {
            state.SkipWithError(("session failed: " + session.Failure()).c_str());
            return;
        }
        gameSeconds += session.GameSeconds();
    }
    std::filesystem::remove_all(options.dataDir);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

void StoryLevel(benchmark::State& state)
{
    App::Options options = BenchOptions("story");
    options.plan = App::Options::Plan::Level;
    options.level = 1;
    options.unlock = true;
    RunSession(state, options);
}

void EndlessTenMinutes(benchmark::State& state)
{
    App::Options options = BenchOptions("endless");
    options.plan = App::Options::Plan::Endless;
    options.world = "Village";
    options.seconds = 600.0;
    RunSession(state, options);
}

} // namespace

BENCHMARK(StoryLevel)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(EndlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
