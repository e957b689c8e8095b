#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <iostream>

#include "db/connection.h"
#include "tools/schema.h"

namespace bench {

void ensureApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

double longestStall(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    Clock::time_point last = Clock::now();
    Clock::duration longest{};
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    work();
    longest = std::max(longest, Clock::now() - last);
    return std::chrono::duration<double>(longest).count();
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
    tools::createSchema(connection);
    tools::seedStore(connection);
}

WorkDir::~WorkDir() {
    std::error_code ec;
    std::filesystem::current_path(m_previous, ec);
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace bench
