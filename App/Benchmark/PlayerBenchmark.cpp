// The headless player's speed, autopilot on, one core: boot to the main menu, a story level from
// boot (level 1, the save prepared for it), ten minutes of the Village and an hour of endless play.
// Each reports game seconds per second of CPU (the simulation) beside the wall-clock figure (which
// includes the waits for the disk at every save), the CPU cost of a frame, and the process's peak
// memory; the hour also compares the cost of a game second in its first and its last ten minutes.
#include "App/Options.h"
#include "App/Session.h"

#include "Content/GameState.h"

#include "Platform/Engine/ProcessState.h"
#include "Platform/Engine/Time.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Swallows whatever is written to it. No put area is set, so each character reaches overflow, and
// handing back c, which for a real character is not the end-of-file value, keeps the stream in its
// good state.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

double CpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double PeakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string Folder(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("qvr-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

App::Options BenchOptions(const std::string& name)
{
    App::Options options;
    options.dataDir = Folder(name);
    std::filesystem::remove_all(options.dataDir);
    return options;
}

// The CPU time spent on the game seconds between `from` and `to`, read off at the frames that
// cross them.
class Window {
public:
    Window(double from, double to) : from_(from), to_(to) {}

    void Frame(double gameSeconds)
    {
        if (start_ < 0.0 && gameSeconds >= from_) {
            start_ = CpuSeconds();
            startGame_ = gameSeconds;
        }
        if (start_ >= 0.0 && end_ < 0.0 && gameSeconds >= to_) {
            end_ = CpuSeconds();
            endGame_ = gameSeconds;
        }
    }
    // Milliseconds of CPU per game second; 0 when the session did not reach the window's end.
    double MillisecondsPerGameSecond() const
    {
        return end_ < 0.0 ? 0.0 : (end_ - start_) * 1000.0 / (endGame_ - startGame_);
    }

private:
    double from_;
    double to_;
    double start_ = -1.0;
    double end_ = -1.0;
    double startGame_ = 0.0;
    double endGame_ = 0.0;
};

void RunSession(benchmark::State& state, App::Options options, Window* early = nullptr, Window* late = nullptr)
{
    Engine::ProcessState::Use(Content::GameState());
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(options.dataDir);
        state.ResumeTiming();
        const double cpuBefore = CpuSeconds();
        App::Session session(options, quiet, quiet);
        session.SetFreshWorld(true);
        if (early != nullptr && late != nullptr) {
            session.SetFrameHook([early, late] {
                const double now = Engine::Time::unscaledTime();
                early->Frame(now);
                late->Frame(now);
            });
        }
        const int code = session.Run();
        cpuSeconds += CpuSeconds() - cpuBefore;
        if (code != App::Session::Planned) {
            state.SkipWithError(("session failed: " + session.Failure()).c_str());
            return;
        }
        gameSeconds += session.GameSeconds();
        frames += static_cast<double>(session.Frames());
    }
    std::filesystem::remove_all(options.dataDir);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0);
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["frame_cpu_us"] = benchmark::Counter(frames > 0.0 ? cpuSeconds * 1e6 / frames : 0.0);
    state.counters["peak_mb"] = benchmark::Counter(PeakMegabytes());
    if (early != nullptr && late != nullptr) {
        state.counters["first10_cpu_ms_per_game_s"] = benchmark::Counter(early->MillisecondsPerGameSecond());
        state.counters["last10_cpu_ms_per_game_s"] = benchmark::Counter(late->MillisecondsPerGameSecond());
    }
}

void BootToMainMenu(benchmark::State& state)
{
    App::Options options = BenchOptions("boot");
    const std::string script = Folder("boot.steps");
    std::ofstream(script) << "+0 wait MainMenu\n";
    options.scriptFile = script;
    RunSession(state, options);
    std::filesystem::remove(script);
}

void StoryLevel(benchmark::State& state)
{
    App::Options options = BenchOptions("story");
    options.plan = App::Options::Plan::Level;
    options.level = 1;
    options.unlock = true;
    RunSession(state, options);
}

App::Options Endless(const std::string& name, double seconds)
{
    App::Options options = BenchOptions(name);
    options.plan = App::Options::Plan::Endless;
    options.world = "Village";
    options.seconds = seconds;
    return options;
}

void EndlessTenMinutes(benchmark::State& state) { RunSession(state, Endless("endless", 600.0)); }

void EndlessOneHour(benchmark::State& state)
{
    Window early(60.0, 660.0);
    Window late(3000.0, 3600.0);
    App::Options options = Endless("hour", 3600.0);
    options.sessionLimit = 4000.0;
    RunSession(state, options, &early, &late);
}

} // namespace

BENCHMARK(BootToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(StoryLevel)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(EndlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(EndlessOneHour)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
