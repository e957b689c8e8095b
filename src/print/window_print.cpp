#include "print/window_print.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <iostream>

#include "platform/receipt_file.h"
#include "print/job.h"

namespace print {

namespace {

// The failure's box on the window that started the job, once it has no modal box of its own open
// (a failure box would otherwise cover the box it followed, such as "Bill saved Successfully").
void showWhenFree(const QPointer<QWidget>& window, ui::Dialogs& dialogs, const QString& text) {
    if (!window) return;
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(100, window, [window, &dialogs, text] { showWhenFree(window, dialogs, text); });
        return;
    }
    dialogs.error(window, text);
}

// Runs the job off the GUI thread; a failure goes to standard error at once and to a box on the
// window that started it.
void start(QWidget* window, ui::Dialogs& dialogs, const char* action, const QString& boxPrefix,
           std::function<void()> job) {
    QPointer<QWidget> owner(window);
    runOffThread(window, std::move(job), [owner, &dialogs, action, boxPrefix](const QString& reason) {
        std::cerr << action << " failed: " << reason.toStdString() << std::endl;
        showWhenFree(owner, dialogs, boxPrefix + reason);
    });
}

}  // namespace

std::filesystem::path printText(QWidget* window, const ui::Context& context, const std::string& text) {
    std::filesystem::path file = platform::writeTemporaryText(text);
    if (!context.printer.command().empty()) {
        context.printer.print(file);
        return file;
    }
    Receipt receipt;
    receipt.text = QString::fromStdString(text);
    receipt.footer = printedAt(context.clock.now());
    start(window, context.dialogs, "Print", QStringLiteral("Receipt not printed: "),
          [setting = context.printing, database = context.database, receipt]() mutable {
              const Destination& destination = setting.destination();
              receipt.header = storeHeader(database);
              printReceipt(destination, receipt);
          });
    return file;
}

bool openDrawer(QWidget* window, const ui::Context& context) {
    if (context.printing.readable() && context.printing.destination().drawerPin == 0) return false;
    start(window, context.dialogs, "Cash drawer", QStringLiteral("Cash drawer not opened: "),
          [setting = context.printing] { pulseDrawer(setting.destination()); });
    return true;
}

}  // namespace print
