#include <QApplication>
#include <QWidget>
#include <iostream>

#include "main/login.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "platform/till.h"
#include "print/job.h"
#include "ui/activation.h"
#include "ui/context.h"
#include "ui/dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Names the installed desktop entry, whose icon the desktop shows for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrova_pos"));
    // Every window takes the keyboard when it opens, with or without a window manager.
    ui::activateWindowsWhenShown(app);
    ui::QtDialogs dialogs;
    const platform::SystemClock clock;
    const platform::Printer printer;
    // pos.db in the working directory, or the shop's server when POS_DATABASE names one; receipts
    // to the printer POS_PRINTER names (CUPS' default destination without it).
    const ui::Context context{dialogs,
                              clock,
                              printer,
                              db::Settings::fromEnvironment(),
                              platform::tillName(),
                              {},
                              print::Setting::fromEnvironment()};
    QWidget root;
    try {
        Login_System login(&root, context);
        root.show();
        const int status = app.exec();
        print::waitForJobs();  // a receipt still on its way is finished
        return status;
    } catch (const std::exception& failure) {
        std::cerr << "Start-up failed: " << failure.what() << std::endl;
        return 1;
    }
}
