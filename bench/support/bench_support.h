#pragma once

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "db/connection.h"

namespace bench {

// Runs `program` with `arguments` in a process of its own and reads its standard output whole;
// nothing when it ended otherwise than with status 0. Throws when it cannot be started.
std::optional<std::string> childOutput(const std::string& program, const std::vector<std::string>& arguments);

// Creates the offscreen QApplication once for a benchmark program.
void ensureApplication();

// A benchmark program's main: the application, then every benchmark it registers.
int runBenchmarks(int argc, char** argv);

// A temporary working directory with images/ and a pos.db holding the five tables; the process
// works in it until the object ends.
class WorkDir {
  public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    std::filesystem::path path() const { return m_dir.path().toStdString(); }
    std::string database() const { return (path() / "pos.db").string(); }

  private:
    QTemporaryDir m_dir;
    std::filesystem::path m_previous;
};

// Standard output goes nowhere while one lives: the screens' trace lines are not timed.
class QuietStdout {
  public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

  private:
    class Null : public std::streambuf {
      protected:
        int overflow(int c) override { return c; }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };
    Null m_null;
    std::streambuf* m_previous;
};

// Ends the run as failed with `message` (kept: the library holds on to the text it is given).
void fail(benchmark::State& state, const std::string& message);

// The number of rows of `table` in the database, read outside the timed part: how a benchmark sees
// that the program stored the whole of what it was timed on.
long long rowsOf(const db::Settings& database, const std::string& table);

// This process's resident set in bytes, and the part of it that is no file's pages (from
// /proc/self/statm).
struct Resident {
    std::size_t all = 0;
    std::size_t anon = 0;
};
Resident residentNow();

// Resident set size of this process in bytes.
inline std::size_t residentBytes() { return residentNow().all; }

// The longest time the GUI thread's event loop goes without running a 5 ms timer, from the
// watch's start: what a user feels as a frozen window.
class StallWatch {
  public:
    StallWatch();
    double longestSeconds() const;

  private:
    QTimer m_tick;
    std::chrono::steady_clock::time_point m_last;
    std::chrono::steady_clock::duration m_longest{};
};

}  // namespace bench
