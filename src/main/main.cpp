#include <QApplication>
#include <QWidget>
#include <iostream>

#include "main/fonts_ahead.h"
#include "main/login.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "receipt/job.h"
#include "ui/activation.h"
#include "ui/context.h"
#include "ui/dialogs.h"
#include "ui/language.h"

int main(int argc, char** argv) {
    // fontconfig starts and the toolkit's font list is made on a thread of its own while the
    // application and the login window are made.
    FontsAhead fonts;
    QApplication app(argc, argv);
    const FontsAhead::WithApplication fontList(fonts);
    // Names the installed desktop entry, whose icon the desktop shows for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrova_pos"));
    // POS_LANGUAGE: the program's texts, the toolkit's, and for Arabic and Hebrew every window mirrored.
    const ui::ProgramLanguage language(platform::languageFromEnvironment(std::cerr));
    // Every window takes the keyboard when it opens, with or without a window manager.
    ui::activateWindowsWhenShown(app);
    ui::QtDialogs dialogs;
    const platform::SystemClock clock;
    const platform::Printer printer;
    const ui::Context context = ui::environmentContext(dialogs, clock, printer, language.language());
    QWidget root;
    try {
        Login_System login(&root, context);
        root.show();
        const int status = app.exec();
        // A receipt already on its way gets its own time to finish; those not started are not printed.
        print::endJobsAtQuit();
        return status;
    } catch (const std::exception& failure) {
        std::cerr << "Start-up failed: " << failure.what() << std::endl;
        return 1;
    }
}
