#include "receipt/job.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "printer/escpos.h"
#include "printer/transport.h"
#include "work/job.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace print {

namespace {

struct Printed {};  // what a print job gives back: it ended without a failure

// The printing pool: one thread, so receipts come out in the order they were started and two never
// interleave. Waiting for its jobs leaves the thread (it ends after the pool's idle time), so a printout
// started soon after is not handed to a thread made then on the GUI thread; the thread ends with the
// application (endWithApplication), so none that drew text outlives it. `waiting` counts the jobs started
// whose body has not begun; everything below `mutex` is guarded by it.
struct Printing {
    Printing() { pool.setMaxThreadCount(1); }
    QThreadPool pool;
    std::mutex mutex;
    int waiting = 0;
    bool ending = false;
    bool abandoned = false;                      // a job outlived endJobs's limit
    const QCoreApplication* endsWith = nullptr;  // the application whose end ends the thread
};

// Never destroyed: a pool destroyed at the program's end would wait for a job stuck past the end's
// limit, which is left to the end of the process instead.
Printing& printing() {
    static Printing* const instance = new Printing;
    return *instance;
}

// Called as the application goes (qAddPostRoutine): the thread ends with the jobs still queued, unless
// the program's end has abandoned one already.
void endThread() {
    Printing& state = printing();
    {
        const std::lock_guard lock(state.mutex);
        state.endsWith = nullptr;
        if (state.abandoned) return;
    }
    state.pool.waitForDone();
}

// The first job of an application ties the thread's end to it.
void endWithApplication(Printing& state) {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || state.endsWith == application) return;
    state.endsWith = application;
    qAddPostRoutine(&endThread);
}

// The printing thread is background work: on Linux its wake-ups never preempt the thread that woke it
// (SCHED_BATCH, at the same share of the processor), so the press that started a printout keeps the
// processor until it returns instead of waiting for the printout's first slice. Set by the first job
// a thread of the pool runs; `batch` says whether it took.
thread_local bool batch = false;

void asBackground() {
#ifdef __linux__
    static thread_local const bool set = [] {
        sched_param parameter{};
        batch = sched_setscheduler(0, SCHED_BATCH, &parameter) == 0;
        return true;
    }();
    (void)set;
#endif
}

// One print job on the printing pool. It belongs to the application, not to the window that printed,
// so a receipt still comes out when that window closes; it deletes itself once its end has come.
class PrintJob : public QObject {
  public:
    PrintJob(const QPointer<QObject>& receiver, std::function<void(const QString&)> failed)
        : QObject(QCoreApplication::instance()),
          m_job(this, handlers(receiver, std::move(failed)), printing().pool) {}

    void start(std::function<void()> job) {
        m_job.start([job = std::move(job)](work::Reporter<Printed, Printed>&) {
            Printing& state = printing();
            {
                const std::lock_guard lock(state.mutex);
                --state.waiting;
                if (state.ending) return Printed{};  // dropped at the end, never begun
            }
            asBackground();
            job();
            return Printed{};
        });
    }

  private:
    using Job = work::Job<Printed, Printed>;

    Job::Handlers handlers(const QPointer<QObject>& receiver, std::function<void(const QString&)> failed) {
        Job::Handlers handlers;
        handlers.done = [this](Printed) { deleteLater(); };
        // On the GUI thread, where the receiver may have been deleted meanwhile.
        handlers.failed = [this, receiver, failed = std::move(failed)](const std::string& reason) {
            if (receiver) failed(QString::fromStdString(reason));
            deleteLater();
        };
        return handlers;
    }

    Job m_job;
};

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
    printReceipt(destination, receipt, {}, style);
}

void printReceipt(const Destination& destination, const Receipt& receipt,
                  const std::function<QStringList()>& header, const Style& style) {
    if (destination.transport == Transport::Cups) {
        if (header) {
            Receipt headed = receipt;
            headed.header = header();
            printReceipt(destination, headed, {}, style);
            return;
        }
        const PdfPage pdf = pdfDocument(receipt, destination.widthMm, style);
        printPdf(destination,
                 std::string_view(pdf.document.constData(), static_cast<std::size_t>(pdf.document.size())),
                 pdf.widthMm, pdf.heightMm, "Receipt");
        return;
    }
    const QImage image = drawImage(receipt, destination.dots(), style, header);
    sendRaw(destination, escpos::receipt(toBitmap(image), destination.cut));
}

bool pulseDrawer(const Destination& destination) {
    if (destination.drawerPin == 0) return false;
    // No ESC @ before it: that could clear what the printer still holds of a receipt just sent.
    sendRaw(destination, escpos::drawerPulse(destination.drawerPin));
    return true;
}

void runOffThread(QObject* receiver, std::function<void()> work, std::function<void(const QString&)> failed) {
    Printing& state = printing();
    {
        const std::lock_guard lock(state.mutex);
        if (state.ending) return;
        ++state.waiting;
        endWithApplication(state);
    }
    (new PrintJob(QPointer<QObject>(receiver), std::move(failed)))->start(std::move(work));
}

void startBeside(std::function<void()> work) {
#ifdef __linux__
    // A thread the pool makes for it takes its maker's policy: it is made under the normal one.
    sched_param parameter{};
    if (batch) sched_setscheduler(0, SCHED_OTHER, &parameter);
    work::pool().start(std::move(work));
    if (batch) sched_setscheduler(0, SCHED_BATCH, &parameter);
#else
    work::pool().start(std::move(work));
#endif
}

// The pool runs its jobs one after another in the order started, so a step started now runs once every
// earlier job has ended, its end already told to the GUI thread's queue. QThreadPool::waitForDone would
// end the thread as well.
void waitForJobs() {
    struct Reached {
        std::mutex mutex;
        std::condition_variable reached;
        bool done = false;
    };
    // Shared with the step, which may still be returning when the wait ends.
    auto last = std::make_shared<Reached>();
    printing().pool.start([last] {
        const std::lock_guard lock(last->mutex);
        last->done = true;
        last->reached.notify_all();
    });
    std::unique_lock lock(last->mutex);
    last->reached.wait(lock, [&] { return last->done; });
}

Ending endJobs(std::chrono::milliseconds limit) {
    Printing& state = printing();
    Ending ending;
    {
        const std::lock_guard lock(state.mutex);
        if (state.ending) return ending;
        state.ending = true;
        ending.dropped = state.waiting;
    }
    // The jobs dropped end at once; a job under way ends by its own timeouts, or is abandoned.
    ending.abandoned = !state.pool.waitForDone(static_cast<int>(limit.count()));
    const std::lock_guard lock(state.mutex);
    state.abandoned = ending.abandoned;
    return ending;
}

void endJobsAtQuit() {
    const Ending ending = endJobs(Timeouts{}.stall);
    if (ending.dropped > 0)
        std::cerr << ending.dropped << (ending.dropped == 1 ? " print job" : " print jobs")
                  << " not started at the end, not printed" << std::endl;
    if (ending.abandoned) std::cerr << "A print job still running at the end was abandoned" << std::endl;
}

}  // namespace print
