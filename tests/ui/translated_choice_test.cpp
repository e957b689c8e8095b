// A fixed choice whose words are translated shows the word and stores the stored value, whichever
// way the value comes: set by the screen, picked from the list, stepped to with the arrow keys.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "ui/look.h"
#include "ui/string_var.h"

namespace {

namespace look = ui::look;

struct ChoiceWindow {
    ChoiceWindow() {
        box = look::choice(&window, "cboMoP", QStringLiteral("Method of Payment"),
                           QList<ui::Choice>{{QStringLiteral("Cash"), QStringLiteral("Bargeld")},
                                             {QStringLiteral("Visa Card"), QStringLiteral("Visa-Karte")},
                                             {QStringLiteral("Master Card"), QStringLiteral("Mastercard")}},
                           var, look::kRecordChoice, {10, 10, 200});
        window.resize(300, 100);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }
    QString shown() const { return box->lineEdit()->text(); }

    QWidget window;
    ui::StringVar var{"choice", &window, QStringLiteral("Cash")};
    QComboBox* box = nullptr;
};

TEST(TranslatedChoice, showsTheWordAndStoresTheValue) {
    ChoiceWindow w;
    EXPECT_EQ(w.shown(), QStringLiteral("Bargeld"));

    w.var.set("Master Card");
    EXPECT_EQ(w.shown(), QStringLiteral("Mastercard"));
    EXPECT_EQ(w.box->currentIndex(), 2);

    // Up steps to the entry before it; the variable holds that entry's stored value.
    QTest::keyClick(w.window.windowHandle(), Qt::Key_Up);
    EXPECT_EQ(w.var.get(), QStringLiteral("Visa Card"));
    EXPECT_EQ(w.shown(), QStringLiteral("Visa-Karte"));

    // A stored value that is none of the entries shows as it is and stays as it is.
    w.var.set(std::string("Voucher"));
    EXPECT_EQ(w.shown(), QStringLiteral("Voucher"));
    EXPECT_EQ(w.var.str(), "Voucher");
}

TEST(TranslatedChoice, pickingTheCurrentEntryAgainStoresIt) {
    ChoiceWindow w;
    w.var.set("Voucher");
    ASSERT_EQ(w.box->currentIndex(), 0);
    // The list opens on the current entry, "Bargeld"; Return picks it.
    QTest::keyClick(w.window.windowHandle(), Qt::Key_F4);
    QAbstractItemView* list = w.box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    QTest::keyClick(list->window()->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(w.var.get(), QStringLiteral("Cash"));
    EXPECT_EQ(w.shown(), QStringLiteral("Bargeld"));
}

}  // namespace
