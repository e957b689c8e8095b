// The program's own boxes answered from the keyboard: a question by Y and N with or without Alt, by
// Escape (No) and by Return (its default); an error or information box closed by Return, Escape or
// Space.

#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <string>

#include "support/keys.h"

namespace {

struct QuestionKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ui::Answer byDefault;
    bool yes;
};

const QuestionKey kQuestionKeys[] = {
    {"Y", Qt::Key_Y, Qt::NoModifier, ui::Answer::No, true},
    {"AltY", Qt::Key_Y, Qt::AltModifier, ui::Answer::No, true},
    {"N", Qt::Key_N, Qt::NoModifier, ui::Answer::Yes, false},
    {"AltN", Qt::Key_N, Qt::AltModifier, ui::Answer::Yes, false},
    {"EscapeWhereYesIsTheDefault", Qt::Key_Escape, Qt::NoModifier, ui::Answer::Yes, false},
    {"ReturnWhereYesIsTheDefault", Qt::Key_Return, Qt::NoModifier, ui::Answer::Yes, true},
    {"ReturnWhereNoIsTheDefault", Qt::Key_Return, Qt::NoModifier, ui::Answer::No, false},
    {"EnterWhereYesIsTheDefault", Qt::Key_Enter, Qt::KeypadModifier, ui::Answer::Yes, true},
};

class QtBoxes : public testing::Test {
  protected:
    void SetUp() override {
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    QWidget owner;
    ui::QtDialogs dialogs;
    support::BoxKeys keys;
};

class QuestionBox : public QtBoxes, public testing::WithParamInterface<QuestionKey> {};

TEST_P(QuestionBox, IsAnsweredByItsKey) {
    const QuestionKey& c = GetParam();
    keys.then(c.key, c.modifiers);
    EXPECT_EQ(dialogs.question(&owner, QStringLiteral("Go on?"), c.byDefault), c.yes);
    EXPECT_EQ(keys.left(), 0u);
    EXPECT_EQ(keys.unanswered(), 0) << "the key did not answer the box";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == owner.windowHandle(); }))
        << "the keyboard is back with the window that asked";
}

INSTANTIATE_TEST_SUITE_P(Keys, QuestionBox, testing::ValuesIn(kQuestionKeys),
                         [](const testing::TestParamInfo<QuestionKey>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(QtBoxes, ErrorAndInformationBoxesCloseWithReturnEscapeOrSpace) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        keys.then(key).then(key);
        dialogs.error(&owner, QStringLiteral("Something went wrong"));
        dialogs.info(&owner, QStringLiteral("Success"), QStringLiteral("Saved"));
        EXPECT_EQ(keys.left(), 0u);
        EXPECT_EQ(keys.unanswered(), 0) << "the key did not close a box";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == owner.windowHandle(); }));
    }
}

}  // namespace
