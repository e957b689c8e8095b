#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

#include "db/connection.h"
#include "platform/clock.h"
#include "printer/setting.h"
#include "receipt/layout.h"

// Print jobs: a receipt laid out and sent to its destination, the cash drawer's pulse. The calls
// here block; screens start them through receipt/window_print.h, which runs them off the GUI thread.
namespace print {

// The header of a printout: the name, address and licence of the first store row (the one the
// Store Info screen lists first); empty when there is no row.
QStringList storeHeader(const db::Settings& database);

// The footer: the date and time of printing.
QString printedAt(const platform::LocalTime& time);

// Lays out the receipt and prints it: a PDF page through CUPS, or raster images to an ESC/POS
// printer. Throws std::runtime_error with the reason when it is not printed.
void printReceipt(const Destination& destination, const Receipt& receipt, const Style& style = {});
// The same with the header that `header` gives (see drawImage): asked for before the PDF page, and after
// the rest is laid out for an ESC/POS printer.
void printReceipt(const Destination& destination, const Receipt& receipt,
                  const std::function<QStringList()>& header, const Style& style = {});

// Sends the drawer pulse when the destination names a drawer pin; false when it names none.
bool pulseDrawer(const Destination& destination);

// Runs `work` as a work::Job on the printing pool, a pool of its own with one thread, so jobs run one
// after another in the order started and two printouts never interleave; returns at once. When the
// job throws, `failed` is called with the reason on the GUI thread, from the job's finished signal,
// unless the receiver is gone by then. After endJobs nothing runs.
void runOffThread(QObject* receiver, std::function<void()> work, std::function<void(const QString&)> failed);

// Starts `work` on the program's pool of long work (work::pool()) from a print job, beside it; a thread
// made for it is scheduled as the program's others are, not as the printing thread.
void startBeside(std::function<void()> work);

// Waits until every job started so far has ended (tests, benchmarks).
void waitForJobs();

// The program's end: the jobs not yet started are dropped, the one running is given at most `limit`
// to end (a job's own timeouts end it sooner). No job runs after it.
struct Ending {
    int dropped = 0;         // jobs that never started
    bool abandoned = false;  // the running job had not ended within the limit
};
Ending endJobs(std::chrono::milliseconds limit);

// endJobs at the program's end, with the limit of a job's own write timeout (10 s); what it dropped
// or abandoned goes to standard error.
void endJobsAtQuit();

}  // namespace print
