#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "pos/bill.h"
#include "pos/pos.h"
#include "support/workdir.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace cashier {

namespace fs = std::filesystem;

inline std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Standard output and standard error of one action.
struct Output {
    std::string out;
    std::string err;
};
template <class Action>
Output capture(Action&& action) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    Output output;
    output.out = testing::internal::GetCapturedStdout();
    output.err = testing::internal::GetCapturedStderr();
    return output;
}

// A working directory with its own pos.db, a cashier screen in a window of its own (a child of a root
// window, as the login opens it), receipts written to tmp/ and a print command that records the file
// it was given in printed.log.
class Cashier : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir.path() / "tmp");
        setenv("TMPDIR", (dir.path() / "tmp").c_str(), 1);
        const fs::path script = dir.path() / "printer.sh";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << printLog().string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        seams.printer = platform::Printer(script.string());
    }
    void TearDown() override { unsetenv("TMPDIR"); }

    void sql(const std::string& statement, const db::Params& params = {}) {
        dir.connect().execute(statement, params);
    }
    void addCategory(const std::string& code, const std::string& name, const std::string& status = "Active") {
        sql("insert into category (cat_id,cat_name,status) values (?,?,?)", {code, name, status});
    }
    // `price` and `tax` are SQL literals, so a test can store NULL, numbers or texts.
    void addProduct(const std::string& name, const std::string& category, const std::string& price,
                    const std::string& tax, const std::string& status = "Active") {
        sql("insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values (?,?,?," + price +
                ",?,'10'," + tax + ")",
            {"P" + name, name, category, status});
    }
    // A product with its own code (pd_id); `price` and `tax` are texts.
    void addProductWithCode(const std::string& code, const std::string& name, const std::string& category,
                            const std::string& price, const std::string& tax) {
        sql("insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
            "(?,?,?,?,'Active','10',?)",
            {code, name, category, price, tax});
    }

    // Builds a cashier screen in a new window and shows it; its boxes are the scripted ones unless
    // others are given.
    posClass* open(ui::Dialogs* dialogs = nullptr) {
        if (!root) root = std::make_unique<QWidget>();
        auto* window = new QWidget(root.get(), Qt::Window);
        windows.emplace_back(window);
        const ui::Context scripted = dir.context(seams);
        auto* screen = new posClass(window, dialogs ? support::withDialogs(scripted, *dialogs) : scripted);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (!pos) pos = screen;
        return screen;
    }

    // The window a screen fills (the first screen's unless one is named).
    QWidget* screenWindow(posClass* screen = nullptr) const {
        return qobject_cast<QWidget*>((screen ? screen : pos)->parent());
    }
    // A widget or variable of a screen, by the system's name for it.
    template <class W>
    W* find(const char* name, posClass* screen = nullptr) const {
        W* found = support::find<W>(screenWindow(screen), name);
        if (!found) throw std::runtime_error(std::string("the screen has no ") + name);
        return found;
    }
    QLineEdit* field(const char* name, posClass* screen = nullptr) const {
        return find<QLineEdit>(name, screen);
    }
    QPushButton* button(const char* name, posClass* screen = nullptr) const {
        return find<QPushButton>(name, screen);
    }
    QFrame* frame(const char* name) const { return find<QFrame>(name); }
    ui::StringVar& var(const char* name, posClass* screen = nullptr) const {
        return *find<ui::StringVar>(name, screen);
    }
    ui::RecordGrid* grid() const { return find<ui::RecordGrid>("POS_record"); }
    QPlainTextEdit* receiptBox() const { return find<QPlainTextEdit>("txtReceipt"); }
    QComboBox* methods() const { return find<QComboBox>("cboMoP"); }

    static QPushButton* panelButton(QWidget* panel, const QString& text) {
        for (auto* button : panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            if (button->text() == text) return button;
        return nullptr;
    }
    static QStringList panelTexts(QWidget* panel) {
        QStringList texts;
        for (auto* button : panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            texts << button->text();
        return texts;
    }
    void pressCategory(const QString& name, posClass* screen = nullptr) {
        QPushButton* button = panelButton(find<QFrame>("billFrame", screen), name);
        ASSERT_TRUE(button) << name.toStdString();
        support::click(button);
    }
    void pressProduct(const QString& text, posClass* screen = nullptr) {
        QPushButton* button = panelButton(find<QFrame>("billFrame2", screen), text);
        ASSERT_TRUE(button) << text.toStdString();
        support::click(button);
    }
    // A loose item typed into the three fields, then Insert.
    void looseItem(const QString& name, const QString& price, const QString& tax) {
        for (auto [field, text] : {std::pair{"txtlooseitem", name}, std::pair{"txtlooseitemprice", price},
                                   std::pair{"txtlooseitemitemtax", tax}}) {
            this->field(field)->clear();
            support::type(this->field(field), text);
        }
        support::click(button("btninsert"));
    }
    void typeCost(const QString& text) {
        field("txtCost")->clear();
        support::type(field("txtCost"), text);
    }
    void keys(const QString& pressed, posClass* screen = nullptr) {
        for (QChar key : pressed) {
            const QString name = key == '.' ? QStringLiteral("btnDot") : QStringLiteral("btn") + key;
            support::click(button(name.toLatin1().constData(), screen));
        }
    }
    // Clicks on cart rows, holding Ctrl so that each click adds to the selection.
    void selectRows(const std::vector<int>& rows) {
        for (int row : rows) {
            const QRect cell = grid()->visualRect(grid()->model()->index(row, 0));
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        }
    }
    std::vector<QStringList> cart() const {
        std::vector<QStringList> rows;
        for (int r = 0; r < grid()->rowCount(); ++r) rows.push_back(grid()->rowValues(r));
        return rows;
    }
    QString receipt() const { return receiptBox()->toPlainText(); }
    QStringList totals() const {
        return {var("SubTotal_input").get(), var("Tax_input").get(), var("Total_input").get()};
    }
    std::vector<QString> boxTexts() const {
        std::vector<QString> texts;
        for (const auto& box : seams.dialogs.boxes()) texts.push_back(box.text);
        return texts;
    }

    // Sets the clock running from 14:30:05 on 25 December 2026, a second a second from now.
    void runClockFrom1430() {
        const auto started = std::chrono::steady_clock::now();
        seams.clock.follow([started] {
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
            return platform::LocalTime{2026, 12, 25, 14, 30, 5 + static_cast<int>(seconds.count())};
        });
    }
    // Runs `action` while watching the clock line: the texts it showed, each change once.
    template <class Action>
    QStringList clockLinesDuring(Action&& action) {
        QStringList shown;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const QString text = find<QLabel>("lbl_clock")->text();
            if (shown.isEmpty() || shown.back() != text) shown << text;
        });
        watch.start(50);
        action();
        return shown;
    }

    fs::path printLog() const { return dir.path() / "printed.log"; }
    // Paths handed to the print command, once `count` of them have arrived (it runs detached).
    std::vector<std::string> printed(std::size_t count) const {
        std::vector<std::string> paths;
        for (int i = 0; i < 200; ++i) {
            paths.clear();
            std::istringstream lines(fs::exists(printLog()) ? contents(printLog()) : std::string());
            for (std::string line; std::getline(lines, line);) paths.push_back(line);
            if (paths.size() >= count) break;
            QTest::qWait(25);
        }
        return paths;
    }
    std::vector<fs::path> receiptFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir.path() / "tmp")) files.push_back(entry.path());
        return files;
    }

    support::WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> root;
    std::vector<QPointer<QWidget>> windows;
    posClass* pos = nullptr;
};

// Waits until the deferred deletion of a closed window has run.
inline bool gone(const QPointer<QWidget>& window) {
    for (int i = 0; i < 100 && window; ++i) QTest::qWait(10);
    return !window;
}

}  // namespace cashier
