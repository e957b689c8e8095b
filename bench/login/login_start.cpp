// The program side of the start-up figure: what main() does up to the first shown login window
// (its fonts started ahead, the language and the settings read from the environment, windows
// activated when shown), linked with what the program links. Started in the working directory given
// as its one argument, it prints the steady-clock time at which the window was exposed and drawn.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "main/fonts_ahead.h"
#include "main/login.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "ui/activation.h"
#include "ui/context.h"
#include "ui/dialogs.h"
#include "ui/language.h"

int main(int argc, char** argv) {
    if (argc != 2) return 3;
    std::filesystem::current_path(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FontsAhead fonts;
    QApplication app(argc, argv);
    const FontsAhead::WithApplication fontList(fonts);
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrova_pos"));
    const ui::ProgramLanguage language(platform::languageFromEnvironment(std::cerr));
    ui::activateWindowsWhenShown(app);
    ui::QtDialogs dialogs;
    const platform::SystemClock clock;
    const platform::Printer printer;
    const ui::Context context = ui::environmentContext(dialogs, clock, printer, language.language());
    QWidget root;
    Login_System login(&root, context);
    root.show();
    if (!QTest::qWaitForWindowExposed(&root)) return 1;
    // The login picture shown at 400x600, or the start did less than its work.
    const auto* shown = root.findChild<QLabel*>(QStringLiteral("phone_image"));
    if (!shown || shown->pixmap().size() != QSize(400, 600)) return 2;
    std::cout << std::chrono::steady_clock::now().time_since_epoch().count() << std::endl;
    return 0;
}
