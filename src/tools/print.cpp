// Prints a receipt text, or a test receipt, to the printer that POS_PRINTER names, the way the
// cashier screen prints: the store's header from the database (pos.db in the working directory, or
// the server POS_DATABASE names), the text, the time of printing.
//
//   pos_print [FILE]     FILE, or standard input without one
//   pos_print --test     one line in each script the screens show, the paper's width marked, and the
//                        drawer's pulse when POS_PRINTER names a drawer
//   pos_print --drawer   the drawer's pulse only
//
// Exits with 0 when printed, 1 with the reason on standard error, 2 for a command line it cannot read.

#include <QGuiApplication>
#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "db/connection.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "receipt/paper.h"
#include "tools/message.h"

namespace {

constexpr const char* kUsage =
    "usage: pos_print [FILE]\n"
    "       pos_print --test\n"
    "       pos_print --drawer\n";

// The ten scripts, each on a receipt line of its own.
constexpr const char* kTestLines[] = {"1 x Молоко цельное 1.00\n", "1 x Ελαιόλαδο Κρήτης 2.00\n",
                                      "1 x قهوة عربية 3.00\n",     "1 x לחם שיפון 4.00\n",
                                      "1 x मसाला चाय 5.00\n",      "1 x ข้าวเหนียวมะม่วง 6.00\n",
                                      "1 x 乌龙茶 绿茶 7.00\n",    "1 x おにぎり・抹茶ラテ 8.00\n",
                                      "1 x 김치찌개 9.00\n",       "1 x Pizza 🍕 Cola 🥤 10.00\n"};

std::string testText(const print::Destination& destination) {
    std::string text = "Test receipt for " + destination.describe() + "\nPaper " +
                       std::to_string(destination.widthMm) + " mm, " +
                       (destination.transport == print::Transport::Cups
                            ? std::string("PDF page")
                            : std::to_string(destination.dots()) + " dots a line") +
                       "\n";
    for (const char* line : kTestLines) text += line;
    text += "Total: 55.00\n";
    return text;
}

std::string readAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The store's header, or none where the working directory has no pos.db (nothing is created).
QStringList header(const db::Settings& database) {
    if (database.engine() == db::Engine::SQLite && !std::filesystem::exists(database.file)) return {};
    return print::storeHeader(database);
}

}  // namespace

int main(int argc, char** argv) {
    // The receipt is drawn into images and PDF pages only: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const platform::Translations language(platform::languageFromEnvironment(std::cerr));
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc > 2 || (mode.starts_with("--") && mode != "--test" && mode != "--drawer")) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const print::Setting setting = print::Setting::fromEnvironment();
        const print::Destination& destination = setting.destination();
        if (mode == "--drawer") {
            if (!print::pulseDrawer(destination))
                throw std::runtime_error(tools::message(
                    "pos_print",
                    QT_TRANSLATE_NOOP("pos_print", "POS_PRINTER names no drawer (drawer=2 or drawer=5)")));
            return 0;
        }
        print::Receipt receipt;
        if (mode == "--test") {
            // The test page's own lines speak the program's language; a text to print is printed as given.
            receipt.lines = print::onPaper(print::textLines(testText(destination)));
            receipt.markWidth = true;
        } else if (mode.empty()) {
            receipt.lines = print::textLines(readAll(std::cin));
        } else {
            std::ifstream file(mode, std::ios::binary);
            if (!file)
                throw std::runtime_error(tools::message("pos_print",
                                                        QT_TRANSLATE_NOOP("pos_print", "cannot read %1: %2"),
                                                        {mode, std::strerror(errno)}));
            receipt.lines = print::textLines(readAll(file));
        }
        receipt.rightToLeft = print::rightToLeftPaper();
        receipt.header = header(db::Settings::fromEnvironment());
        receipt.footer = print::printedAt(platform::SystemClock().now());
        print::printReceipt(destination, receipt);
        if (mode == "--test") print::pulseDrawer(destination);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "pos_print: " << failure.what() << std::endl;
        return 1;
    }
}
