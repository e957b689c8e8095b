#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "print/setting.h"

// The ways a job leaves the program: bytes to an ESC/POS printer (a TCP connection or a device
// file, one per job) or a file handed to CUPS. Each call blocks until the job is handed over or has
// failed, so it runs off the GUI thread; failures throw std::runtime_error with the reason.
namespace print {

struct Timeouts {
    std::chrono::milliseconds connect{3000};  // a network printer that does not answer
    std::chrono::milliseconds stall{10000};   // a write that makes no progress
};

// Sends the bytes to the ESC/POS printer of a Network or Device destination, or as a raw job to a
// CUPS queue (a queue set up for the printer with no driver).
void sendRaw(const Destination& destination, std::string_view bytes, const Timeouts& timeouts = {});

// Prints a PDF file on the destination's CUPS queue (its default destination when none is named).
void printPdf(const Destination& destination, const std::filesystem::path& pdf, const std::string& title);

}  // namespace print
