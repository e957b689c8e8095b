// Login figures, each against a bare baseline measured in the same run:
//  - one password check (the program's check against Argon2id's own verify);
//  - start-up to the login window shown (the program's start against a bare Qt window showing one
//    400x600 image), each start a new process timed from just before it is spawned to the window
//    exposed and drawn.

#include <benchmark/benchmark.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "db/password.h"
#include "main/fonts_ahead.h"
#include "main/login.h"
#include "support/bench_support.h"
#include "ui/activation.h"
#include "ui/context.h"
#include "ui/language.h"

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

// Runs this program again in one of its start-up modes; the child prints the steady-clock time at
// which its window was first exposed.
double startOnce(const char* mode, const std::filesystem::path& workDir) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string dir = workDir.string();
    char* argv[] = {self.data(), const_cast<char*>(mode), dir.data(), nullptr};
    const auto started = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ) != 0)
        throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[128];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that showed no window, or not the whole of it, says so by its exit status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    const long long shownAt = std::stoll(text);
    return static_cast<double>(shownAt - started.time_since_epoch().count()) / 1e9;
}

void BM_StartUpToLoginWindow(benchmark::State& state) {
    bench::WorkDir dir;
    double program = 0, bare = 0;
    for (auto _ : state) {
        const double p = startOnce("--start-login", dir.path());
        const double b = startOnce("--start-bare", dir.path());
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

// The child side: what main() does up to the first shown login window (its fonts started ahead,
// the language and the settings read from the environment, windows activated when shown), or the
// bare baseline.
int childStart(const std::string& mode, const char* workDir) {
    std::filesystem::current_path(workDir);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_login";
    char* argv[] = {name, nullptr};
    const bool login = mode == "--start-login";
    std::optional<FontsAhead> fonts;
    if (login) fonts.emplace();
    QApplication app(argc, argv);
    std::optional<FontsAhead::WithApplication> fontList;
    std::optional<ui::ProgramLanguage> language;
    ui::QtDialogs dialogs;
    const platform::SystemClock clock;
    const platform::Printer printer;
    QWidget root;
    std::unique_ptr<QLabel> picture;
    if (login) {
        fontList.emplace(*fonts);
        QGuiApplication::setDesktopFileName(QStringLiteral("kestrova_pos"));
        language.emplace(platform::languageFromEnvironment(std::cerr));
        ui::activateWindowsWhenShown(app);
        const ui::Context context = ui::environmentContext(dialogs, clock, printer, language->language());
        new Login_System(&root, context);
    } else {
        root.resize(1350, 700);
        picture = std::make_unique<QLabel>(&root);
        picture->setPixmap(QPixmap(QStringLiteral("images/catlogin.jpg")).scaled(400, 600));
        picture->move(200, 90);
    }
    root.show();
    if (!QTest::qWaitForWindowExposed(&root)) return 1;
    // Both windows show the picture at 400x600, or the start did less than its work.
    const auto* shown = root.findChild<QLabel*>(login ? QStringLiteral("phone_image") : QString());
    if (!shown || shown->pixmap().size() != QSize(400, 600)) return 2;
    std::cout << Clock::now().time_since_epoch().count() << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strncmp(argv[1], "--start-", 8) == 0) return childStart(argv[1], argv[2]);
    if (sodium_init() < 0) return 1;
    return bench::runBenchmarks(argc, argv);
}
