#include "printer/transport.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include "printer/escpos.h"

namespace print {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

std::string seconds(std::chrono::milliseconds limit) {
    return std::to_string((limit.count() + 999) / 1000) + " s";
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// Waits until the descriptor can take more bytes; false when `limit` passed first.
bool waitWritable(int fd, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd item{fd, POLLOUT, 0};
        const int ready = ::poll(&item, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) fail("cannot wait for the printer", errno);
    }
}

// A connection the printer reset or closed while the job was still going: however it shows (a write
// that breaks the pipe, a shutdown or a read that finds the connection reset), the printer lost the
// rest of the job, and says so in one way.
bool lostConnection(int error) { return error == ECONNRESET || error == EPIPE || error == ENOTCONN; }
[[noreturn]] void failWriting(const std::string& where, int error) {
    fail("cannot write to " + where, lostConnection(error) ? ECONNRESET : error);
}

// Writes every byte to a non-blocking descriptor, failing when the printer takes nothing for the
// stall limit.
void writeAll(int fd, bool isSocket, std::string_view bytes, const std::string& where,
              const Timeouts& timeouts) {
    while (!bytes.empty()) {
        const ssize_t n = isSocket ? ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                   : ::write(fd, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) failWriting(where, errno);
        if (!waitWritable(fd, timeouts.stall))
            throw std::runtime_error(where + " took nothing for " + seconds(timeouts.stall));
    }
}

// What a printer's answers to the status queries say is wrong, or nothing: the first byte answers
// DLE EOT 2 (why it is off line), the second DLE EOT 4 (the roll paper's sensors). A byte that does
// not have the shape of a status (bits 1 and 4 set, 0 and 7 clear) is not one.
std::string statusProblem(std::string_view answers) {
    const auto status = [&](std::size_t i) {
        return i < answers.size() && (static_cast<unsigned char>(answers[i]) & 0x93) == 0x12
                   ? static_cast<unsigned char>(answers[i])
                   : 0;
    };
    if (status(0) & 0x04) return "its cover is open";
    if ((status(0) & 0x20) || (status(1) & 0x60)) return "it is out of paper";
    return {};
}

// The job is done only when the printer has taken all of it: our side is shut for writing, and the
// printer reads to the end and closes its side. A printer that never reads leaves the bytes in the
// kernel's buffers and never closes; one that resets the connection has lost the rest.
void awaitPrinter(int fd, const std::string& where, const Timeouts& timeouts) {
    if (::shutdown(fd, SHUT_WR) != 0) {
        if (lostConnection(errno)) failWriting(where, errno);
        fail("cannot finish the job on " + where, errno);
    }
    const auto deadline = Clock::now() + timeouts.stall;
    std::string answers;
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw std::runtime_error(where + " did not take the whole job within " + seconds(timeouts.stall));
        pollfd item{fd, POLLIN, 0};
        const int ready = ::poll(&item, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) fail("cannot wait for " + where, errno);
        if (ready <= 0) continue;
        char buffer[256];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            answers.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) failWriting(where, errno);
        if (n == 0) break;
    }
    if (const std::string problem = statusProblem(answers); !problem.empty())
        throw std::runtime_error(where + " reports " + problem);
}

// A connected, non-blocking TCP socket to the first address of the host that answers.
Descriptor connectTo(const Destination& destination, const Timeouts& timeouts) {
    const std::string where = destination.describe();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(destination.port);
    if (const int error = ::getaddrinfo(destination.host.c_str(), port.c_str(), &hints, &found); error != 0)
        throw std::runtime_error("cannot find " + where + ": " + gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    std::string reason = "no address";
    for (const addrinfo* address = found; address; address = address->ai_next) {
        Descriptor socket(::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                   address->ai_protocol));
        if (socket.get() < 0) {
            reason = std::strerror(errno);
            continue;
        }
        if (::connect(socket.get(), address->ai_addr, address->ai_addrlen) == 0) return socket;
        if (errno != EINPROGRESS) {
            reason = std::strerror(errno);
            continue;
        }
        if (!waitWritable(socket.get(), timeouts.connect)) {
            reason = "no answer within " + seconds(timeouts.connect);
            continue;
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        if (error == 0) return socket;
        reason = std::strerror(error);
    }
    throw std::runtime_error("cannot connect to " + where + ": " + reason);
}

// The destination's CUPS queue, which the caller frees with cupsFreeDests.
cups_dest_t* findQueue(const Destination& destination) {
    cups_dest_t* dest = cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, destination.queue.empty() ? nullptr : destination.queue.c_str(), nullptr);
    if (dest) return dest;
    std::string reason = destination.queue.empty() ? "CUPS has no default destination"
                                                   : "CUPS has no queue \"" + destination.queue + "\"";
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        reason += std::string(" (") + cupsLastErrorString() + ")";
    throw std::runtime_error(reason);
}

using Dest = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;
Dest queueOf(const Destination& destination) {
    return {findQueue(destination), [](cups_dest_t* dest) { cupsFreeDests(1, dest); }};
}

[[noreturn]] void cupsFailed(const std::string& what) {
    throw std::runtime_error(what + ": " + cupsLastErrorString());
}

// One job of one document: created, its bytes sent, closed.
void sendToCups(const Destination& destination, std::string_view bytes, const char* format,
                const std::string& title, const std::string& media = {}) {
    const Dest dest = queueOf(destination);
    const std::string name = dest->name;
    cups_option_t* options = nullptr;
    int count = 0;
    if (!media.empty()) count = cupsAddOption("media", media.c_str(), count, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0) cupsFailed("CUPS refused a job for " + name);
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, title.c_str(), format, 1) !=
        HTTP_STATUS_CONTINUE)
        cupsFailed("CUPS refused the document for " + name);
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str());
        cupsFailed("cannot send the document to " + name);
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str()) != IPP_STATUS_OK)
        cupsFailed("CUPS did not take the job for " + name);
}

}  // namespace

void sendRaw(const Destination& destination, std::string_view bytes, const Timeouts& timeouts) {
    const std::string where = destination.describe();
    switch (destination.transport) {
        case Transport::Cups:
            sendToCups(destination, bytes, CUPS_FORMAT_RAW, "Kestrova POS");
            return;
        case Transport::Network: {
            const Descriptor socket = connectTo(destination, timeouts);
            writeAll(socket.get(), true, bytes, where, timeouts);
            writeAll(socket.get(), true, escpos::statusQueries(), where, timeouts);
            awaitPrinter(socket.get(), where, timeouts);
            return;
        }
        case Transport::Device: {
            // Non-blocking, so a printer that is off or out of paper cannot hold the job forever.
            const Descriptor device(
                ::open(destination.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
            if (device.get() < 0) fail("cannot open " + destination.path, errno);
            writeAll(device.get(), false, bytes, where, timeouts);
            return;
        }
    }
}

void printPdf(const Destination& destination, std::string_view pdf, double widthMm, double heightMm,
              const std::string& title) {
    char media[64];
    std::snprintf(media, sizeof media, "Custom.%.1fx%.1fmm", widthMm, heightMm);
    sendToCups(destination, pdf, CUPS_FORMAT_PDF, title, media);
}

}  // namespace print
