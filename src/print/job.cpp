#include "print/job.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/catch_all.h"
#include "print/escpos.h"
#include "print/transport.h"

namespace print {

namespace {

// One thread: jobs run in the order they were started. Its end waits for a job still running.
struct PrintingThread : QThreadPool {
    PrintingThread() { setMaxThreadCount(1); }
};

QThreadPool& printingThread() {
    static PrintingThread pool;
    return pool;
}

}  // namespace

QStringList storeHeader(const db::Settings& database) {
    db::Connection connection(database);
    const auto row = connection.fetchFirst("select store_name,address,license from storeinfo order by rowid");
    QStringList header;
    if (!row) return header;
    for (const db::Value& value : *row) header << QString::fromStdString(value.display());
    return header;
}

QString printedAt(const platform::LocalTime& time) {
    return QString::fromStdString(platform::format(time, "%d-%m-%Y %H:%M:%S"));
}

void printReceipt(const Destination& destination, const Receipt& receipt, const Style& style) {
    if (destination.transport == Transport::Cups) {
        const PdfPage pdf = pdfDocument(receipt, destination.widthMm, style);
        printPdf(destination,
                 std::string_view(pdf.document.constData(), static_cast<std::size_t>(pdf.document.size())),
                 pdf.widthMm, pdf.heightMm, "Receipt");
        return;
    }
    const QImage image = drawImage(receipt, destination.dots(), style);
    sendRaw(destination, escpos::receipt(toBitmap(image), destination.cut));
}

bool pulseDrawer(const Destination& destination) {
    if (destination.drawerPin == 0) return false;
    // No ESC @ before it: that could clear what the printer still holds of a receipt just sent.
    sendRaw(destination, escpos::drawerPulse(destination.drawerPin));
    return true;
}

void runOffThread(QObject* receiver, std::function<void()> work, std::function<void(const QString&)> failed) {
    QPointer<QObject> target(receiver);
    printingThread().start([target, work = std::move(work), failed = std::move(failed)] {
        std::string reason;
        if (platform::catchAll(work, [&](const std::exception& failure) { reason = failure.what(); })) return;
        // The receiver is looked at on the GUI thread, where it may have been deleted meanwhile.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [target, failed, reason] {
                    if (target) failed(QString::fromStdString(reason));
                },
                Qt::QueuedConnection);
    });
}

void waitForJobs() { printingThread().waitForDone(); }

}  // namespace print
