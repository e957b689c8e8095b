// One till of a shop, for tests that run several at once: a cashier screen on the offscreen
// platform that rings up and saves bills of loose items, as a cashier would, on the database named
// by its first argument (a pos.db file, or a server's connection string).
//
//   pos_test_till DATABASE TILL BILLS LINES
//
// Bill b of till t holds LINES items named "t<t> b<b> l<l>", saved at 1<t>:mm:ss of one day, so every
// bill has a number of its own. Exits 0 when every save said "Bill saved Successfully".

#include <QApplication>
#include <QWidget>
#include <iostream>
#include <string>

#include "pos/pos.h"
#include "receipt/job.h"
#include "ui/context.h"
#include "ui/string_var.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: pos_test_till DATABASE TILL BILLS LINES\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int till = std::stoi(argv[2]);
    const int bills = std::stoi(argv[3]);
    const int lines = std::stoi(argv[4]);

    ui::ScriptedContext seams;
    seams.database = db::Settings::named(argv[1]);
    QWidget window;
    auto* screen = new posClass(&window, seams.context());
    auto var = [&](const char* name) -> ui::StringVar& { return *window.findChild<ui::StringVar*>(name); };

    for (int bill = 0; bill < bills; ++bill) {
        for (int line = 0; line < lines; ++line) {
            var("var_looseitem").set(QStringLiteral("t%1 b%2 l%3").arg(till).arg(bill).arg(line));
            var("var_looseitem_price").set(QStringLiteral("1.5"));
            var("var_looseitem_tax").set(QStringLiteral("5"));
            screen->insert();
        }
        seams.clock.set({2026, 12, 24, 10 + till, bill / 60, bill % 60});
        seams.dialogs.clear();
        seams.dialogs.answer(true);
        screen->save();
        if (seams.dialogs.lastText() != QStringLiteral("Bill saved Successfully")) {
            std::cerr << "till " << till << ", bill " << bill << ": "
                      << seams.dialogs.lastText().toStdString() << std::endl;
            return 1;
        }
    }
    // The numbered receipts still printing end before the program does.
    print::waitForJobs();
    return 0;
}
