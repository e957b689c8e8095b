// Login figures, each against a bare baseline measured in the same run:
//  - one password check (the program's check against Argon2id's own verify);
//  - start-up to the login window shown (bench_login_start, the program's start, against
//    bench_login_bare, a bare Qt window showing one 400x600 image, linked with Qt alone), each start
//    a new process timed from just before it is spawned to the window exposed and drawn.

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "db/password.h"
#include "support/bench_support.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_PasswordCheck(benchmark::State& state) {
    const std::string stored = db::hashPassword("a shop password");
    double program = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(db::checkPassword("a shop password", stored));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(crypto_pwhash_str_verify(stored.c_str(), "a shop password", 15));
        auto t2 = Clock::now();
        program += seconds(t1 - t0);
        bare += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["bare_s"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_PasswordCheck)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Starts one side's executable in the working directory; the child prints the steady-clock time at
// which its window was first exposed.
double startOnce(const char* program, const std::filesystem::path& workDir) {
    const auto started = Clock::now();
    const std::optional<std::string> text = bench::childOutput(program, {workDir.string()});
    // A child that showed no window, or not the whole of it, says so by its exit status.
    if (!text || text->empty()) return -1;
    const long long shownAt = std::stoll(*text);
    return static_cast<double>(shownAt - started.time_since_epoch().count()) / 1e9;
}

void BM_StartUpToLoginWindow(benchmark::State& state) {
    bench::WorkDir dir;
    double program = 0, bare = 0;
    for (auto _ : state) {
        const double p = startOnce(POS_BENCH_LOGIN_START, dir.path());
        const double b = startOnce(POS_BENCH_LOGIN_BARE, dir.path());
        if (p < 0 || b < 0)
            return bench::fail(state, p < 0 ? "the login window was not shown with its image"
                                            : "the bare window was not shown");
        program += p;
        bare += b;
        state.SetIterationTime(p);
    }
    state.counters["bare_s"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_StartUpToLoginWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    return bench::runBenchmarks(argc, argv);
}
