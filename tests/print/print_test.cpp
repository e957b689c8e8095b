// The POS_PRINTER setting, the ESC/POS job as a printer reads it, the receipt read back by OCR in
// each script at both paper widths, and the transports' failures.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <sstream>

#include "print/printer_double.h"
#include "printer/escpos.h"
#include "printer/setting.h"
#include "printer/transport.h"
#include "receipt/job.h"
#include "receipt/layout.h"

namespace {

using namespace std::chrono_literals;

struct SettingCase {
    const char* name;
    const char* text;
    print::Destination expected;  // compared when `problem` is empty
    const char* problem;          // the end of the message for a text that cannot be read
    friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }
};

print::Destination network(const char* host, int port, int width = 80, int drawer = 0, bool cut = true) {
    print::Destination d;
    d.transport = print::Transport::Network;
    d.host = host;
    d.port = port;
    d.widthMm = width;
    d.drawerPin = drawer;
    d.cut = cut;
    return d;
}
print::Destination cups(const char* queue, int width = 80, int drawer = 0) {
    print::Destination d;
    d.queue = queue;
    d.widthMm = width;
    d.drawerPin = drawer;
    return d;
}
print::Destination device(const char* path, int drawer = 0) {
    print::Destination d;
    d.transport = print::Transport::Device;
    d.path = path;
    d.drawerPin = drawer;
    return d;
}

class Settings : public testing::TestWithParam<SettingCase> {};

TEST_P(Settings, ReadTheDestinationAndItsOptionsOrSayWhatIsWrong) {
    const print::Setting setting = print::Setting::parse(GetParam().text);
    if (*GetParam().problem) {
        ASSERT_FALSE(setting.readable());
        try {
            (void)setting.destination();
            FAIL() << "no failure";
        } catch (const std::runtime_error& failure) {
            const std::string message = failure.what();
            EXPECT_TRUE(
                message.starts_with(std::string("POS_PRINTER \"") + GetParam().text + "\" cannot be read: "))
                << message;
            EXPECT_TRUE(message.ends_with(GetParam().problem)) << message;
        }
        return;
    }
    ASSERT_TRUE(setting.readable());
    const print::Destination& got = setting.destination();
    const print::Destination& want = GetParam().expected;
    EXPECT_EQ(got.transport, want.transport);
    EXPECT_EQ(got.queue, want.queue);
    EXPECT_EQ(got.host, want.host);
    EXPECT_EQ(got.port, want.port);
    EXPECT_EQ(got.path, want.path);
    EXPECT_EQ(got.widthMm, want.widthMm);
    EXPECT_EQ(got.drawerPin, want.drawerPin);
    EXPECT_EQ(got.cut, want.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Settings,
    testing::Values(
        SettingCase{"Cups", "cups", cups(""), ""},
        SettingCase{"CupsQueue", "cups:receipts?width=58", cups("receipts", 58), ""},
        SettingCase{"NetworkDefaultPort", "escpos://10.0.0.5", network("10.0.0.5", 9100), ""},
        SettingCase{"NetworkOptions", "escpos://till-printer:9101?width=58&drawer=5&cut=no",
                    network("till-printer", 9101, 58, 5, false), ""},
        SettingCase{"NetworkIPv6", "escpos://[fe80::1]:9100?drawer=2", network("fe80::1", 9100, 80, 2), ""},
        SettingCase{"Device", "escpos:/dev/usb/lp0?drawer=2", device("/dev/usb/lp0", 2), ""},
        SettingCase{"UnknownKind", "lpt1", {}, "it does not start with cups, cups:, escpos:// or escpos:"},
        SettingCase{"NoHost", "escpos://:9100", {}, "it names no host"},
        SettingCase{"BadPort", "escpos://printer:0", {}, "the port \"0\" is not a number from 1 to 65535"},
        SettingCase{"EmptyPort", "escpos://printer:", {}, "the port is empty"},
        SettingCase{"NoQueue", "cups:", {}, "it names no CUPS queue after \"cups:\""},
        SettingCase{"NoPath", "escpos:?width=58", {}, "it names no device file after \"escpos:\""},
        SettingCase{
            "Width", "escpos:/dev/usb/lp0?width=60", {}, "\"width=60\" is not one of width=80, width=58"},
        SettingCase{"Drawer", "cups?drawer=1", {}, "\"drawer=1\" is not one of drawer=2, drawer=5"},
        SettingCase{
            "UnknownOption", "cups?copies=2", {}, "the option \"copies=2\" is not width, drawer or cut"},
        SettingCase{
            "WidthTwice", "escpos://printer?width=58&width=80", {}, "the option \"width\" is given twice"},
        SettingCase{"CutTwice", "cups?cut=yes&cut=no", {}, "the option \"cut\" is given twice"},
        SettingCase{"DrawerTwice",
                    "escpos:/dev/usb/lp0?drawer=2&drawer=5",
                    {},
                    "the option \"drawer\" is given twice"},
        SettingCase{"SameValueTwice", "cups?drawer=2&drawer=2", {}, "the option \"drawer\" is given twice"},
        SettingCase{"EncodedPath", "escpos:/dev/usb/lp%200", device("/dev/usb/lp 0"), ""}),
    testing::PrintToStringParamName());

TEST(Settings, UnsetOrEmptyIsTheDefaultCupsDestination) {
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        if (value)
            setenv("POS_PRINTER", value, 1);
        else
            unsetenv("POS_PRINTER");
        const print::Setting setting = print::Setting::fromEnvironment();
        ASSERT_TRUE(setting.readable());
        EXPECT_EQ(setting.destination().transport, print::Transport::Cups);
        EXPECT_EQ(setting.destination().queue, "");
        EXPECT_EQ(setting.destination().dots(), 576);
    }
    unsetenv("POS_PRINTER");
}

// A picture of stripes, as tall as three bands and a bit: the job a printer reads gives it back whole.
TEST(EscPos, AReceiptIsInitializedSentInBandsFedAndCut) {
    print::escpos::Bitmap bitmap;
    bitmap.width = 20;  // not a whole number of bytes
    bitmap.height = 3 * print::escpos::kBandRows + 5;
    ASSERT_EQ(bitmap.rowBytes(), 3);
    const auto at = [&](int x, int y) {
        return static_cast<std::size_t>(y) * 3 + static_cast<std::size_t>(x / 8);
    };
    bitmap.bits.assign(at(0, bitmap.height), 0);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if ((x + y) % 7 == 0) bitmap.bits[at(x, y)] |= 0x80 >> (x % 8);

    for (const bool cut : {true, false}) {
        const printer::Paper paper = printer::read(print::escpos::receipt(bitmap, cut));
        EXPECT_EQ(paper.error, "");
        EXPECT_TRUE(paper.initializedFirst);
        EXPECT_EQ(paper.bands, 4);
        EXPECT_EQ(paper.tallestBand, print::escpos::kBandRows);
        EXPECT_EQ(paper.feeds, 1);
        EXPECT_EQ(paper.cuts, cut ? 1 : 0);
        ASSERT_EQ(paper.image.height(), bitmap.height);
        ASSERT_EQ(paper.image.width(), 24);
        int wrong = 0;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < 24; ++x)
                wrong +=
                    (paper.image.pixelColor(x, y) == Qt::black) != (x < bitmap.width && (x + y) % 7 == 0);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(EscPos, TheDrawerPulseNamesItsPin) {
    EXPECT_EQ(print::escpos::drawerPulse(2), std::string("\x1bp\x00\x19\xfa", 5));
    EXPECT_EQ(print::escpos::drawerPulse(5), std::string("\x1bp\x01\x19\xfa", 5));
}

// One receipt line in each script, through a network printer of either width, read back by OCR.
struct ScriptCase {
    printer::ScriptName sample;
    int widthMm;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.sample.script << c.widthMm; }

class Scripts : public testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, TheItemNameIsReadBackInItsOwnLanguage) {
    printer::NetworkPrinter network;
    const print::Destination destination =
        print::Setting::parse(network.setting("width=" + std::to_string(GetParam().widthMm))).destination();
    print::Receipt receipt;
    receipt.header = {QStringLiteral("Kestrova Corner Shop")};
    receipt.lines = {print::textLine("Qty Item Amount"), print::itemLine(GetParam().sample.name, "3.0"),
                     print::textLine("Total: 3.00")};
    receipt.footer = QStringLiteral("24-12-2026 15:40:16");
    print::printReceipt(destination, receipt);
    const auto jobs = network.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const printer::Paper paper = printer::read(jobs[0]);
    ASSERT_EQ(paper.error, "");
    EXPECT_EQ(paper.image.width(), destination.dots());

    const QString own = printer::ocr(paper.image, QString::fromLatin1(GetParam().sample.language));
    EXPECT_TRUE(own.contains(QString::fromUtf8(GetParam().sample.read))) << own.toStdString();
    const QString english = printer::ocr(paper.image, QStringLiteral("eng"));
    for (const char* expected : {"Kestrova Corner Shop", "Total: 3.00", "24-12-2026 15:40:16"})
        EXPECT_TRUE(english.contains(QLatin1String(expected))) << expected << " is not in\n"
                                                               << english.toStdString();
}

std::vector<ScriptCase> scriptCases() {
    std::vector<ScriptCase> cases;
    for (int width : {80, 58})
        for (const printer::ScriptName& sample : printer::kScriptNames) cases.push_back({sample, width});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Table, Scripts, testing::ValuesIn(scriptCases()), testing::PrintToStringParamName());

// The dark dots of the rightmost fifth of an image, cropped to their bounding box, and where it starts.
std::pair<QImage, int> rightInk(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() * 4 / 5; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {QImage(), -1};
    return {
        image.copy(left, top, right - left + 1, bottom - top + 1).convertToFormat(QImage::Format_Grayscale8),
        left};
}

// A right-to-left name leaves the amount where a left-to-right one puts it: drawn the same, at the
// same place at the right edge (without columns, bidi would move "4.00" to the left of a Hebrew
// name).
TEST(Layout, ARightToLeftNameDoesNotMoveItsAmount) {
    const auto line = [](const char* name) {
        print::Receipt receipt;
        receipt.lines = {print::itemLine(name, "4.00")};
        return rightInk(print::drawImage(receipt, 576));
    };
    const auto [latin, latinAt] = line("Rye bread");
    ASSERT_GE(latinAt, 0);
    for (const char* name : {"לחם שיפון", "قهوة عربية", "לחם 2 שיפון"}) {
        const auto [amount, at] = line(name);
        EXPECT_EQ(at, latinAt) << name;
        EXPECT_EQ(amount, latin) << name;
    }
}

TEST(Layout, EveryLineIsPrintedAndAnEmojiCutsNothing) {
    print::Receipt receipt;
    receipt.lines = print::textLines("Qty Item Amount\nnote \U0001F964 typed by hand\n\nTotal: 2.00\n");
    receipt.lines.insert(receipt.lines.begin() + 1, print::itemLine("Pizza \U0001F355", "2.0"));
    const QString text = printer::ocr(print::drawImage(receipt, 576), QStringLiteral("eng"));
    for (const char* expected : {"Qty Item Amount", "Pizza", "2.0", "typed by hand", "Total: 2.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " is not in\n"
                                                            << text.toStdString();
}

// A device file stands in for /dev/usb/lp0: the job is written into it whole.
TEST(Transports, ADeviceFileGetsTheWholeJob) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("lp0")).toStdString();
    std::ofstream(path).close();  // the device exists, empty
    print::Receipt receipt;
    receipt.lines = {print::itemLine("Tea", "2.5"), print::textLine("Total: 2.50")};
    print::printReceipt(print::Setting::parse("escpos:" + path + "?cut=no").destination(), receipt);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const printer::Paper paper = printer::read(bytes.str());
    EXPECT_EQ(paper.error, "");
    EXPECT_EQ(paper.cuts, 0);
    EXPECT_TRUE(printer::ocr(paper.image, QStringLiteral("eng")).contains(QLatin1String("Total: 2.50")));
}

// The time limits: a connection that is never answered, and a printer that stops taking bytes.
TEST(Transports, APrinterThatStopsAnsweringEndsTheJobAtItsTimeLimit) {
    const print::Timeouts quick{300ms, 300ms};
    printer::FullBacklog silent;
    const auto started = std::chrono::steady_clock::now();
    try {
        print::sendRaw(
            print::Setting::parse("escpos://127.0.0.1:" + std::to_string(silent.port())).destination(), "x",
            quick);
        ADD_FAILURE() << "sent";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(failure.what(), "cannot connect to printer 127.0.0.1:" + std::to_string(silent.port()) +
                                      ": no answer within 1 s");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

    // Connected, never read: the sockets' buffers fill, then nothing moves.
    printer::NeverReads stalled;
    const std::string lots(64 << 20, '\0');
    try {
        print::sendRaw(
            print::Setting::parse("escpos://127.0.0.1:" + std::to_string(stalled.port())).destination(), lots,
            quick);
        ADD_FAILURE() << "sent";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(failure.what(),
                  "printer 127.0.0.1:" + std::to_string(stalled.port()) + " took nothing for 1 s");
    }
}

// libcups is loaded at the first call (this test links the program's calls that load it); with no
// CUPS server to ask, a queue is not found and its name is in the reason.
TEST(Transports, ACupsQueueThatIsNotFoundIsNamed) {
    qputenv("CUPS_SERVER", QTemporaryDir().filePath(QStringLiteral("no-cupsd.sock")).toUtf8());
    try {
        print::sendRaw(print::Setting::parse("cups:no-such-queue").destination(), "x");
        ADD_FAILURE() << "sent";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()).rfind("CUPS has no queue \"no-such-queue\"", 0), 0u)
            << failure.what();
    }
    qunsetenv("CUPS_SERVER");
}

}  // namespace
