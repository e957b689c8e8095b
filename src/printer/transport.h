#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "printer/setting.h"

// The ways a job leaves the program: bytes to an ESC/POS printer (a TCP connection or a device
// file, one per job) or a file handed to CUPS. Each call blocks until the job is handed over or has
// failed, so it runs off the GUI thread; failures throw std::runtime_error with the reason.
namespace print {

struct Timeouts {
    std::chrono::milliseconds connect{3000};  // a network printer that does not answer
    std::chrono::milliseconds stall{10000};   // a write that makes no progress
};

// Sends the bytes to the ESC/POS printer of a Network or Device destination, or as a raw job to a
// CUPS queue (a queue set up for the printer with no driver). A network printer is asked for its
// status after the bytes, and the job is done when it has read them all and closed the connection
// (within the stall limit); a printer that answers that its cover is open or its paper is out fails
// the job with that reason.
void sendRaw(const Destination& destination, std::string_view bytes, const Timeouts& timeouts = {});

// Prints a PDF document of one page on the destination's CUPS queue (its default destination when
// none is named), on paper of the page's size.
void printPdf(const Destination& destination, std::string_view pdf, double widthMm, double heightMm,
              const std::string& title);

}  // namespace print
