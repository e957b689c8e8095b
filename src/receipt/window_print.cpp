#include "receipt/window_print.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <future>
#include <iostream>
#include <utility>

#include "platform/catch_all.h"
#include "platform/receipt_file.h"
#include "receipt/job.h"
#include "receipt/paper.h"
#include "ui/busy.h"

namespace print {

namespace {

// A failure goes to standard error at once, and to a box on the window that printed once no action
// is under way there (it would otherwise open in the middle of a save, or cover the box it follows,
// such as "Bill saved Successfully").
void report(QWidget* window, ui::Dialogs& dialogs, const char* action, const QString& boxPrefix,
            const QString& reason) {
    std::cerr << action << " failed: " << reason.toStdString() << std::endl;
    const QString boxText = boxPrefix + reason;
    QPointer<QWidget> owner(window);
    ui::whenFree(window, [owner, &dialogs, boxText] { dialogs.error(owner, boxText); });
}

// Runs the job on the printing pool; its failure comes back to the window as the job's signal.
void start(QWidget* window, ui::Dialogs& dialogs, const char* action, const QString& boxPrefix,
           std::function<void()> job) {
    QPointer<QWidget> owner(window);
    runOffThread(window, std::move(job), [owner, &dialogs, action, boxPrefix](const QString& reason) {
        if (owner) report(owner, dialogs, action, boxPrefix, reason);
    });
}

}  // namespace

namespace {

// The printout of `lines` on the printing thread, or, when the build names a print command, a file of
// `fileText` handed to it; `keepFile` writes that file also when the printout goes to the printer.
void printOut(QWidget* window, const ui::Context& context, const std::string& fileText,
              std::vector<Line> lines, bool keepFile) {
    const QString prefix = QCoreApplication::translate("Printing", "Receipt not printed: ");
    const bool command = !context.printer.command().empty();
    const bool handed = platform::catchAll(
        [&] {
            if (!keepFile && !command) return;
            const std::filesystem::path file = platform::writeTemporaryText(fileText);
            if (command) context.printer.print(file);
        },
        [&](const std::exception& failure) {
            report(window, context.dialogs, "Print", prefix, QString::fromUtf8(failure.what()));
        });
    if (!handed || command) return;
    // On paper the program's own lines speak its language; the file keeps the English text.
    Receipt receipt;
    receipt.lines = onPaper(std::move(lines));
    receipt.rightToLeft = rightToLeftPaper();
    receipt.footer = printedAt(context.clock.now());
    start(window, context.dialogs, "Print", prefix,
          [setting = context.printing, database = context.database, receipt]() mutable {
              const Destination& destination = setting.destination();
              // The store's row is read on a connection of its own while the lines are laid out, which
              // do not need it.
              auto header = std::async(std::launch::async, [&database] { return storeHeader(database); });
              printReceipt(destination, receipt, [&header] { return header.get(); });
          });
}

}  // namespace

void printLines(QWidget* window, const ui::Context& context, const std::string& fileText,
                std::vector<Line> lines) {
    printOut(window, context, fileText, std::move(lines), true);
}

void printNumbered(QWidget* window, const ui::Context& context, std::vector<Line> lines) {
    std::string text;
    for (const Line& line : lines) text += onScreen(line);
    printOut(window, context, text, std::move(lines), false);
}

void printText(QWidget* window, const ui::Context& context, const std::string& text) {
    printLines(window, context, text, textLines(text));
}

bool openDrawer(QWidget* window, const ui::Context& context) {
    if (context.printing.readable() && context.printing.destination().drawerPin == 0) return false;
    start(window, context.dialogs, "Cash drawer",
          QCoreApplication::translate("Printing", "Cash drawer not opened: "),
          [setting = context.printing] { pulseDrawer(setting.destination()); });
    return true;
}

}  // namespace print
