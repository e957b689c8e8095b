#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "db/connection.h"
#include "db/schema.h"
#include "tools/schema.h"

namespace bench {

std::optional<std::string> childOutput(const std::string& program,
                                       const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("spawn " + program);
    }
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

void ensureApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

QuietStdout::QuietStdout() : m_previous(std::cout.rdbuf(&m_null)) {}

QuietStdout::~QuietStdout() { std::cout.rdbuf(m_previous); }

int runBenchmarks(int argc, char** argv) {
    ensureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

WorkDir::WorkDir() : m_previous(std::filesystem::current_path()) {
    std::filesystem::copy(std::filesystem::path(POS_SOURCE_DIR) / "images", path() / "images",
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(path());
    db::Connection connection(database());
    db::createTables(connection);
    tools::seedStore(connection);
}

WorkDir::~WorkDir() {
    std::error_code ec;
    std::filesystem::current_path(m_previous, ec);
}

void fail(benchmark::State& state, const std::string& message) {
    static std::string kept;
    kept = message;
    state.SkipWithError(kept.c_str());
}

long long rowsOf(const db::Settings& database, const std::string& table) {
    db::Connection connection(database);
    return std::stoll((*connection.fetchFirst("select count(*) from " + table))[0].display());
}

Resident residentNow() {
    // statm: pages in all, resident, resident of files (and shared memory), ...
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0, ofFiles = 0;
    statm >> pages >> resident >> ofFiles;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return {resident * page, (resident - std::min(resident, ofFiles)) * page};
}

StallWatch::StallWatch() : m_last(std::chrono::steady_clock::now()) {
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(5);
    QObject::connect(&m_tick, &QTimer::timeout, [this] {
        const auto now = std::chrono::steady_clock::now();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    });
    m_tick.start();
}

double StallWatch::longestSeconds() const {
    const auto longest = std::max(m_longest, std::chrono::steady_clock::now() - m_last);
    return std::chrono::duration<double>(longest).count();
}

}  // namespace bench
