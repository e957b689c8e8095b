#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "db/connection.h"
#include "platform/clock.h"
#include "print/layout.h"
#include "print/setting.h"

// Print jobs: a receipt laid out and sent to its destination, the cash drawer's pulse. The calls
// here block; screens start them through print/window_print.h, which runs them off the GUI thread.
namespace print {

// The header of a printout: the name, address and licence of the first store row (the one the
// Store Info screen lists first); empty when there is no row.
QStringList storeHeader(const db::Settings& database);

// The footer: the date and time of printing.
QString printedAt(const platform::LocalTime& time);

// Lays out the receipt and prints it: a PDF page through CUPS, or raster images to an ESC/POS
// printer. Throws std::runtime_error with the reason when it is not printed.
void printReceipt(const Destination& destination, const Receipt& receipt, const Style& style = {});

// Sends the drawer pulse when the destination names a drawer pin; false when it names none.
bool pulseDrawer(const Destination& destination);

// Runs `work` on the printing thread, one job after another so two printouts never interleave, and
// returns at once. When the job throws, `failed` is called with the reason on `receiver`'s thread,
// unless the receiver is gone by then.
void runOffThread(QObject* receiver, std::function<void()> work, std::function<void(const QString&)> failed);

// Waits until every job started so far has ended (the program's end, tests, benchmarks).
void waitForJobs();

}  // namespace print
