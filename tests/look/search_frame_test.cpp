// The search group draws the fields, choices and buttons in it with the plain style, its own frame
// and caption from a style sheet kept apart. They must look exactly as they did with that style sheet
// on the group itself, which took over the drawing of everything in it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "screens.h"

namespace {

using look_test::Screen;
using look_test::ScreenWindow;

// The window as its search group drew it with the style sheet on the group: the palette it had from
// the window, the fields filling their backgrounds.
void sheetOnTheGroup(QWidget* window) {
    auto* group = window->findChild<QGroupBox*>(QStringLiteral("SearchFrame"));
    ASSERT_NE(group, nullptr);
    group->setPalette(QPalette());
    for (QLineEdit* field : group->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        field->setAutoFillBackground(true);
    group->setStyleSheet(QStringLiteral(
        "QGroupBox#SearchFrame { background-color: white; border: 2px ridge #a0a0a0; margin-top: 0.5em; }"
        "QGroupBox#SearchFrame::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
}

QImage drawn(QWidget* window) {
    QCoreApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class SearchFrame : public testing::TestWithParam<Screen> {};

TEST_P(SearchFrame, DrawsWhatStandsInItAsTheStyleSheetDid) {
    ScreenWindow plain(GetParam());
    ScreenWindow sheet(GetParam());
    sheetOnTheGroup(sheet.window());
    EXPECT_EQ(drawn(plain.window()), drawn(sheet.window())) << "shown";

    // The choice and a field with the focus, which draw their frames in the highlight colour; one
    // window at a time is the active one.
    const auto focused = [](const ScreenWindow& screen, const char* name) {
        auto* widget = screen.window()->findChild<QWidget*>(QString::fromLatin1(name));
        if (!widget) return QImage();
        screen.window()->activateWindow();
        widget->setFocus();
        return drawn(screen.window());
    };
    for (const char* name : {"cmb_search", "txt_search"}) {
        const QImage ours = focused(plain, name);
        ASSERT_FALSE(ours.isNull()) << name;
        EXPECT_EQ(ours, focused(sheet, name)) << name << " focused";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SearchFrame, testing::Values(Screen::Product, Screen::User, Screen::Sales),
                         [](const auto& info) { return std::string(look_test::name(info.param)); });

}  // namespace
