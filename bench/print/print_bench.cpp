// Print of a 50-line receipt to an ESC/POS printer on the network (a local socket that keeps every
// byte): from the Print press on the cashier screen until the printer has the job's last byte, and
// the longest stall of the GUI thread's event loop meanwhile (targets: 250 ms, 50 ms). The bare
// baseline, measured in the same run, draws the same lines into an image with QPainter::drawText
// and writes the same kind of raster over one connection, on the GUI thread.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <string>
#include <vector>

#include "pos/pos.h"
#include "print/printer_double.h"
#include "printer/escpos.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "receipt/layout.h"
#include "support/bench_support.h"
#include "ui/context.h"

namespace {

// The rows of dots of every GS v 0 image in a job.
int rasterRows(const std::string& job) {
    int rows = 0;
    for (std::size_t at = job.find("\x1dv0"); at != std::string::npos && at + 8 <= job.size();
         at = job.find("\x1dv0", at + 8)) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(job[at + i]); };
        const int width = byte(4) + 256 * byte(5);
        const int height = byte(6) + 256 * byte(7);
        rows += height;
        at += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    return rows;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The receipt box's text before Print: the header and 46 item lines; Print adds the three totals.
QString fortySevenLines() {
    QString text = QStringLiteral("Qty Item Amonut\n");
    for (int i = 1; i <= 46; ++i) text += QStringLiteral("1 x Item number %1 with a name 2.5\n").arg(i);
    return text;
}

// The bare way: the lines drawn one under the other, thresholded, sent as GS v 0 bands.
void barePrint(const QString& text, int port) {
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(24);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QImage image(576, 30 * static_cast<int>(lines.size()) + 10, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        int y = 26;
        for (const QString& line : lines) {
            painter.drawText(12, y, line);
            y += 30;
        }
    }
    const std::string job = print::escpos::receipt(print::toBitmap(image), true);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("bare connect");
    for (std::size_t sent = 0; sent < job.size();) {
        const ssize_t n = ::send(fd, job.data() + sent, job.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("bare send");
        sent += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

void BM_PrintFiftyLineReceipt(benchmark::State& state) {
    bench::ensureApplication();
    const bench::WorkDir dir;
    printer::NetworkPrinter network;
    ui::ScriptedContext seams;
    seams.printer = platform::Printer("");
    seams.printing = print::Setting::parse(network.setting());
    QWidget root;
    auto* window = new QWidget(&root, Qt::Window);
    auto* pos = new posClass(window, seams.context());
    (void)pos;
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("window not shown");
    const bench::QuietStdout quiet;
    // The 46 rows in the cart that the printout is laid out from; the receipt box (the file's text)
    // is set to the same 47 lines each time.
    for (int i = 1; i <= 46; ++i) {
        window->findChild<QLineEdit*>(QStringLiteral("txtlooseitem"))
            ->setText(QStringLiteral("Item number %1 with a name").arg(i));
        window->findChild<QLineEdit*>(QStringLiteral("txtlooseitemprice"))->setText(QStringLiteral("2.5"));
        window->findChild<QLineEdit*>(QStringLiteral("txtlooseitemitemtax"))->setText(QStringLiteral("10"));
        window->findChild<QPushButton*>(QStringLiteral("btninsert"))->click();
    }
    auto* receipt = window->findChild<QPlainTextEdit*>(QStringLiteral("txtReceipt"));
    auto* printButton = window->findChild<QPushButton*>(QStringLiteral("btnPrint"));
    const QString lines = fortySevenLines();

    double program = 0, bare = 0, stall = 0;
    std::size_t jobs = 0, bytes = 0;
    for (auto _ : state) {
        receipt->setPlainText(lines);
        const auto t0 = Clock::now();
        barePrint(lines + QStringLiteral("Sub-Total: 115.00\nTax: 11.50\nTotal: 126.50\n"), network.port());
        if (++jobs; network.waitForJobs(jobs).size() != jobs)
            throw std::runtime_error("the bare job did not arrive");
        bare += seconds(network.lastByte() - t0);

        const bench::StallWatch stalls;
        const Clock::time_point t1 = Clock::now();
        QTest::mouseClick(printButton, Qt::LeftButton);
        const std::vector<std::string> received = network.waitForJobs(++jobs);
        if (received.size() != jobs) return bench::fail(state, "the receipt did not arrive");
        stall = std::max(stall, stalls.longestSeconds());
        const double p = seconds(network.lastByte() - t1);
        program += p;
        state.SetIterationTime(p);
        if (!seams.dialogs.boxes().empty()) return bench::fail(state, seams.dialogs.lastText().toStdString());
        // The whole receipt: every one of its 50 lines drawn (a line is at least 16 dots high) and cut,
        // then the status queries that end every network job.
        const std::string& job = received.back();
        if (rasterRows(job) < 50 * 16 ||
            !job.ends_with(print::escpos::finish(true) + print::escpos::statusQueries()))
            return bench::fail(state, "the printer received " + std::to_string(job.size()) + " bytes, " +
                                          std::to_string(rasterRows(job)) + " rows of dots");
        bytes = job.size();
    }
    print::waitForJobs();
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
    state.counters["longest_stall_ms"] = stall * 1e3;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PrintFiftyLineReceipt)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
