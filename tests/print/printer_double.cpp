#include "print/printer_double.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace printer {

namespace {

// A TCP socket bound to 127.0.0.1 on a port of the kernel's choice.
int boundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("no bind");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

NetworkPrinter::NetworkPrinter() {
    m_listener = boundSocket(m_port);
    ::listen(m_listener, 16);
    m_thread = std::thread([this] { serve(); });
}

NetworkPrinter::~NetworkPrinter() {
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

std::string NetworkPrinter::setting(const std::string& options) const {
    return "escpos://127.0.0.1:" + std::to_string(m_port) + (options.empty() ? "" : "?" + options);
}

void NetworkPrinter::serve() {
    while (!m_stop) {
        pollfd item{m_listener, POLLIN, 0};
        if (::poll(&item, 1, 50) <= 0) continue;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0) continue;
        std::string job;
        char buffer[65536];
        while (true) {
            const ssize_t n = ::read(connection, buffer, sizeof buffer);
            if (n <= 0) break;
            job.append(buffer, static_cast<std::size_t>(n));
            const std::lock_guard lock(m_mutex);
            m_lastByte = std::chrono::steady_clock::now();
        }
        // The answers to the status queries, as a printer sends them while it prints.
        std::string answers;
        {
            const std::lock_guard lock(m_mutex);
            answers = m_answers;
        }
        for (std::size_t at = 0; (at = job.find("\x10\x04", at)) != std::string::npos && at + 2 < job.size();
             at += 3)
            if (const char n = job[at + 2]; (n == 2 || n == 4) && !answers.empty())
                (void)::send(connection, n == 2 ? &answers[0] : &answers[1], 1, MSG_NOSIGNAL);
        ::close(connection);
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
}

void NetworkPrinter::answerStatus(char offline, char paper) {
    const std::lock_guard lock(m_mutex);
    m_answers = {offline, paper};
}

std::vector<std::string> NetworkPrinter::jobs() const {
    const std::lock_guard lock(m_mutex);
    return m_jobs;
}

std::vector<std::string> NetworkPrinter::waitForJobs(std::size_t count,
                                                     std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Counted without copying them: a copy of every job so far at each look would hold the lock
    // that the printer's thread takes for each read, and delay the very bytes being waited for.
    const auto ended = [this] {
        const std::lock_guard lock(m_mutex);
        return m_jobs.size();
    };
    while (ended() < count && std::chrono::steady_clock::now() < deadline) QTest::qWait(5);
    return jobs();
}

std::chrono::steady_clock::time_point NetworkPrinter::lastByte() const {
    const std::lock_guard lock(m_mutex);
    return m_lastByte;
}

FullBacklog::FullBacklog() {
    m_listener = boundSocket(m_port);
    ::listen(m_listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(m_port));
    // With a backlog of 0 the kernel queues one connection; a few more make sure it is full.
    for (int i = 0; i < 3; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Non-blocking: the connection goes on being made while the test runs.
        (void)::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        m_waiting.push_back(fd);
    }
    QTest::qWait(100);
}

FullBacklog::~FullBacklog() {
    for (int fd : m_waiting) ::close(fd);
    ::close(m_listener);
}

NeverReads::NeverReads() {
    m_listener = boundSocket(m_port);
    ::listen(m_listener, 4);
}

NeverReads::~NeverReads() { ::close(m_listener); }

ResetsAfter::ResetsAfter(std::size_t bytes) : m_bytes(bytes) {
    m_listener = boundSocket(m_port);
    ::listen(m_listener, 16);
    m_thread = std::thread([this] {
        while (!m_stop) {
            pollfd item{m_listener, POLLIN, 0};
            if (::poll(&item, 1, 50) <= 0) continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            std::size_t got = 0;
            char buffer[4096];
            while (got < m_bytes) {
                const ssize_t n = ::read(connection, buffer, std::min(sizeof buffer, m_bytes - got));
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
            // No linger: the close sends a reset, and what the client sent after is lost.
            const linger abort{1, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            ::close(connection);
        }
    });
}

ResetsAfter::~ResetsAfter() {
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

int refusedPort() {
    int port = 0;
    ::close(boundSocket(port));
    return port;
}

Paper read(const std::string& job) {
    Paper paper;
    const auto byte = [&](std::size_t i) { return i < job.size() ? static_cast<unsigned char>(job[i]) : -1; };
    std::vector<QImage> bands;
    std::size_t i = 0;
    paper.initializedFirst = job.starts_with("\x1b@");
    while (i < job.size() && paper.error.empty()) {
        const int c = byte(i), d = byte(i + 1);
        if (c == 0x1b && d == '@') {
            i += 2;
        } else if (c == 0x1b && d == 'd') {
            ++paper.feeds;
            i += 3;
        } else if (c == 0x1b && d == 'p') {
            if (byte(i + 4) != 250) paper.error = "ESC p with an off time other than 250";
            paper.pulses.emplace_back(byte(i + 2), byte(i + 3));
            i += 5;
        } else if (c == 0x10 && d == 0x04) {
            ++paper.statusQueries;
            i += 3;
        } else if (c == 0x1d && d == 'V') {
            ++paper.cuts;
            i += (byte(i + 2) >= 65) ? 4 : 3;
        } else if (c == 0x1d && d == 'v' && byte(i + 2) == '0') {
            const int rowBytes = byte(i + 4) + 256 * byte(i + 5);
            const int rows = byte(i + 6) + 256 * byte(i + 7);
            const std::size_t size = static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(rows);
            if (byte(i + 3) != 0 || i + 8 + size > job.size()) {
                paper.error = "a GS v 0 image cut short or in another density";
                break;
            }
            QImage band(rowBytes * 8, rows, QImage::Format_Grayscale8);
            for (int y = 0; y < rows; ++y) {
                uchar* line = band.scanLine(y);
                for (int x = 0; x < rowBytes * 8; ++x) {
                    const int bits = byte(i + 8 + static_cast<std::size_t>(y * rowBytes + x / 8));
                    line[x] = (bits & (0x80 >> (x % 8))) ? 0 : 255;
                }
            }
            bands.push_back(band);
            ++paper.bands;
            paper.tallestBand = std::max(paper.tallestBand, rows);
            i += 8 + size;
        } else {
            paper.error = "an unknown byte " + std::to_string(c) + " at " + std::to_string(i);
        }
    }
    int height = 0, width = 0;
    for (const QImage& band : bands) {
        height += band.height();
        width = std::max(width, band.width());
    }
    if (height == 0) return paper;
    paper.image = QImage(width, height, QImage::Format_Grayscale8);
    paper.image.fill(Qt::white);
    int top = 0;
    for (const QImage& band : bands) {
        for (int y = 0; y < band.height(); ++y)
            std::copy_n(band.constScanLine(y), band.width(), paper.image.scanLine(top + y));
        top += band.height();
    }
    return paper;
}

QString ocr(const QImage& image, const QString& languages) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.png"));
    image.save(file);
    QProcess tesseract;
    // Its OpenMP threads spin while they wait: beside the other tests of a parallel run, one reads in
    // about a second where several take a minute.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    tesseract.setProcessEnvironment(environment);
    tesseract.start(QStringLiteral("tesseract"), {file, QStringLiteral("stdout"), QStringLiteral("-l"),
                                                  languages, QStringLiteral("--psm"), QStringLiteral("6")});
    if (!tesseract.waitForFinished(240000)) return QStringLiteral("(tesseract did not finish)");
    return QString::fromUtf8(tesseract.readAllStandardOutput());
}

}  // namespace printer
