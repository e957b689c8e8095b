#include "receipt/window_print.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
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

// Thrown on the printing thread where the printout is not to be printed after all.
struct NotPrinted {};

// Whether a printout started goes to the printer: given once by the GUI thread, waited for by the job.
// One never given is given as "no" when it goes, so no job waits for ever.
class Verdict {
  public:
    Verdict() : m_future(m_promise.get_future().share()) {}
    ~Verdict() {
        if (!m_given) m_promise.set_value(false);
    }
    Verdict(const Verdict&) = delete;
    Verdict& operator=(const Verdict&) = delete;
    void give(bool print) {
        m_promise.set_value(print);
        m_given = true;
    }
    std::shared_future<bool> future() const { return m_future; }

  private:
    std::promise<bool> m_promise;
    std::shared_future<bool> m_future;
    bool m_given = false;
};

// The store's row for a printout's header, read once by whichever thread asks first: a thread of the
// pool of long work, started beside the layout, or the printing thread when the layout is done before
// the pool has begun it (on a busy machine), which then need not wait for it.
class StoreRead {
  public:
    explicit StoreRead(db::Settings database) : m_database(std::move(database)) {}

    // Starts the read on the program's pool of long work, which keeps this object until it ends and
    // is waited for when the program ends; a busy pool leaves the read to the job that needs it.
    static std::shared_ptr<StoreRead> beside(db::Settings database) {
        auto read = std::make_shared<StoreRead>(std::move(database));
        startBeside([read] { read->run(); });
        return read;
    }

    // The header, read here unless another thread has read it or is reading it (then waited for);
    // throws what the read threw.
    QStringList header() {
        run();
        if (m_failure) std::rethrow_exception(m_failure);
        return m_header;
    }

    // Returns once the read has ended, doing it here when no other thread has begun it: a job that
    // ends early still leaves no read of its own running.
    void run() {
        std::call_once(m_once, [this] {
            try {
                m_header = storeHeader(m_database);
            } catch (...) {
                m_failure = std::current_exception();
            }
        });
    }

  private:
    db::Settings m_database;
    std::once_flag m_once;
    QStringList m_header;
    std::exception_ptr m_failure;
};

// The printout of `lines` on the printing thread, or, when the build names a print command, a file of
// `fileText` handed to it; `keepFile` writes that file also when the printout goes to the printer, and
// a file that cannot be written prints nothing. The printing thread lays the printout out meanwhile,
// and reads the store's row for its header on a connection of its own beside it; it goes on to the
// printer once the file is written, and ends without a word when it is not.
void printOut(QWidget* window, const ui::Context& context, const std::string& fileText,
              std::vector<Line> lines, bool keepFile) {
    const QString prefix = QCoreApplication::translate("Printing", "Receipt not printed: ");
    const bool command = !context.printer.command().empty();
    Verdict verdict;
    if (!command) {
        // On paper the program's own lines speak its language, put in on the printing thread; the file
        // keeps the English text. The direction and the time of printing are the press's.
        Receipt receipt;
        receipt.rightToLeft = rightToLeftPaper();
        receipt.footer = printedAt(context.clock.now());
        // The store's read is started by the printing thread as the job begins, so the press hands
        // one job to one thread; the read, the longer half, still runs beside the layout.
        start(window, context.dialogs, "Print", prefix,
              [setting = context.printing, database = context.database, receipt = std::move(receipt),
               lines = std::move(lines), go = verdict.future()]() mutable {
                  const std::shared_ptr<StoreRead> store = StoreRead::beside(std::move(database));
                  try {
                      receipt.lines = onPaper(std::move(lines));
                      const Destination& destination = setting.destination();
                      printReceipt(destination, receipt, [&] {
                          if (!go.get()) throw NotPrinted{};
                          return store->header();
                      });
                  } catch (...) {
                      store->run();
                      // A failure of a printout that was never to be printed is nobody's news.
                      if (go.get()) throw;
                  }
              });
    }
    const bool handed = platform::catchAll(
        [&] {
            if (!keepFile && !command) return;
            const std::filesystem::path file = platform::writeTemporaryText(fileText);
            if (command) context.printer.print(file);
        },
        [&](const std::exception& failure) {
            report(window, context.dialogs, "Print", prefix, QString::fromUtf8(failure.what()));
        });
    verdict.give(handed && !command);
}

}  // namespace

void printLines(QWidget* window, const ui::Context& context, const std::string& fileText,
                std::vector<Line> lines) {
    printOut(window, context, fileText, std::move(lines), true);
}

void printNumbered(QWidget* window, const ui::Context& context, std::vector<Line> lines) {
    // Only a print command is handed the lines as a file.
    std::string text;
    if (!context.printer.command().empty())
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
