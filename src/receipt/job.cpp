#include "receipt/job.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/catch_all.h"
#include "printer/escpos.h"
#include "printer/transport.h"

namespace print {

namespace {

// The queue of the printing thread. The thread shares it, so a thread left running at the program's
// end never touches a queue already destroyed.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool running = false;  // a job has been taken and has not ended
    bool ending = false;
};

void serve(const std::shared_ptr<Queue>& queue) {
    std::unique_lock lock(queue->mutex);
    while (true) {
        queue->changed.wait(lock, [&] { return queue->ending || !queue->jobs.empty(); });
        if (queue->jobs.empty()) return;  // ending
        std::function<void()> job = std::move(queue->jobs.front());
        queue->jobs.pop_front();
        queue->running = true;
        lock.unlock();
        job();
        lock.lock();
        queue->running = false;
        queue->changed.notify_all();
    }
}

// One thread of its own, started with the first job: jobs run in the order they were started.
class PrintingThread {
  public:
    ~PrintingThread() { (void)end(std::chrono::seconds(10)); }
    PrintingThread() = default;
    PrintingThread(const PrintingThread&) = delete;
    PrintingThread& operator=(const PrintingThread&) = delete;

    void start(std::function<void()> job) {
        const std::lock_guard lock(m_queue->mutex);
        if (m_queue->ending) return;
        if (!m_thread.joinable()) m_thread = std::thread([queue = m_queue] { serve(queue); });
        m_queue->jobs.push_back(std::move(job));
        m_queue->changed.notify_all();
    }

    void waitIdle() {
        std::unique_lock lock(m_queue->mutex);
        m_queue->changed.wait(
            lock, [&] { return m_queue->ending || (m_queue->jobs.empty() && !m_queue->running); });
    }

    Ending end(std::chrono::milliseconds limit) {
        Ending ending;
        {
            std::unique_lock lock(m_queue->mutex);
            if (m_queue->ending) return ending;
            m_queue->ending = true;
            ending.dropped = static_cast<int>(m_queue->jobs.size());
            m_queue->jobs.clear();
            m_queue->changed.notify_all();
            ending.abandoned = !m_queue->changed.wait_for(lock, limit, [&] { return !m_queue->running; });
        }
        if (!m_thread.joinable()) return ending;
        // A job stuck past the limit is left to the end of the process.
        if (ending.abandoned)
            m_thread.detach();
        else
            m_thread.join();
        return ending;
    }

  private:
    std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
    std::thread m_thread;
};

PrintingThread& printingThread() {
    static PrintingThread thread;
    return thread;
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

void waitForJobs() { printingThread().waitIdle(); }

Ending endJobs(std::chrono::milliseconds limit) { return printingThread().end(limit); }

void endJobsAtQuit() {
    const Ending ending = endJobs(Timeouts{}.stall);
    if (ending.dropped > 0)
        std::cerr << ending.dropped << (ending.dropped == 1 ? " print job" : " print jobs")
                  << " not started at the end, not printed" << std::endl;
    if (ending.abandoned) std::cerr << "A print job still running at the end was abandoned" << std::endl;
}

}  // namespace print
