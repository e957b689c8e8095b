// The program side of the start-up figure: what main() does up to the first shown login window
// (ProgramStart, then the window), linked with what the program links. Started in the working directory given
// as its one argument, it prints the steady-clock time at which the window was exposed and drawn.

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "main/login.h"
#include "main/program_start.h"

int main(int argc, char** argv) {
    if (argc != 2) return 3;
    std::filesystem::current_path(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramStart start(argc, argv);
    QWidget root;
    Login_System login(&root, start.context());
    root.show();
    if (!QTest::qWaitForWindowExposed(&root)) return 1;
    // The login picture shown at 400x600, or the start did less than its work.
    const auto* shown = root.findChild<QLabel*>(QStringLiteral("phone_image"));
    if (!shown || shown->pixmap().size() != QSize(400, 600)) return 2;
    std::cout << std::chrono::steady_clock::now().time_since_epoch().count() << std::endl;
    return 0;
}
