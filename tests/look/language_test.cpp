// Every window in every language: each text fits its widget, and a translated window shows no English
// source text. With Arabic, the windows are mirrored: what a screen places x pixels from the left edge
// stands x pixels from the right edge, also after a resize, the cart reads from the right, and Tab
// takes the widgets in the order it takes them in English, which now runs from the right.

#include "ui/language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <string>

#include "screens.h"
#include "text_check.h"

namespace {

using look_test::Screen;
using look_test::ScreenWindow;
using platform::Language;

constexpr Screen kScreens[] = {Screen::Login,   Screen::Cashier, Screen::Dashboard, Screen::Category,
                               Screen::Product, Screen::User,    Screen::Store,     Screen::Sales,
                               Screen::CashUp,  Screen::Refund};
// The screens whose texts are marked for translation; each of the others joins as it is marked.
constexpr Screen kTranslated[] = {Screen::Login,   Screen::Cashier, Screen::Dashboard, Screen::Category,
                                  Screen::Product, Screen::User,    Screen::Store,     Screen::Sales,
                                  Screen::CashUp,  Screen::Refund};
constexpr Language kTranslations[] = {Language::German, Language::French, Language::Spanish, Language::Arabic,
                                      Language::Hebrew};

using Case = std::tuple<Screen, Language>;
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return std::string(look_test::name(std::get<0>(info.param))) + "_" +
           platform::code(std::get<1>(info.param));
}

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

class EveryWindow : public testing::TestWithParam<Case> {};

// Headings narrower than their English text at the widths the screens give their columns: kept as
// they are in English, and what a translation must fit in once marked.
const std::vector<std::string> kCutInEnglish = {
    "cat_frame/category_table/QHeaderView#2 heading 0: \"id\" needs 11x17 in 6x0",
    "p_frame/product_table/QHeaderView#2 heading 0: \"ID\" needs 13x17 in 6x0",
    "p_frame/product_table/QHeaderView#2 heading 3: \"Category\" needs 53x17 in 36x0",
};

TEST_P(EveryWindow, fitsEveryText) {
    const auto [screen, language] = GetParam();
    const ui::ProgramLanguage speaking(language);
    ASSERT_TRUE(speaking.loaded());
    const ScreenWindow window(screen);
    std::vector<std::string> cut = look_test::cutOff(window.window());
    std::erase_if(cut, [](const std::string& found) { return std::ranges::count(kCutInEnglish, found) > 0; });
    EXPECT_TRUE(cut.empty()) << "cut off:" << listed(cut);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::ValuesIn(platform::kLanguages)),
                         caseName);

// What a translated window may show as English shows it: the shop's categories and tills of the
// screens' database, the items of the refund window's bill, the keypad's "c", the "id" headings of the
// columns too narrow to show any text, and words the language spells as English does.
QStringList sameAsEnglish(Language language) {
    QStringList words{QStringLiteral("Drinks"), QStringLiteral("Snacks"), QStringLiteral("c"),
                      QStringLiteral("id"),     QStringLiteral("ID"),     QStringLiteral("Till 1"),
                      QStringLiteral("Till 2"), QStringLiteral("Tea"),    QStringLiteral("Cake")};
    if (language == Language::French) words << QStringLiteral("Total") << QStringLiteral("Menu");
    if (language == Language::Spanish) words << QStringLiteral("Total");
    if (language == Language::German) words << QStringLiteral("Name");
    return words;
}

void expectTranslated(Screen screen, Language language) {
    std::vector<look_test::ShownText> english;
    {
        const ScreenWindow window(screen);
        english = look_test::shownTexts(window.window());
    }
    ASSERT_FALSE(english.empty());
    const ui::ProgramLanguage speaking(language);
    const ScreenWindow window(screen);
    const std::vector<std::string> left =
        look_test::untranslated(english, look_test::shownTexts(window.window()), sameAsEnglish(language));
    EXPECT_TRUE(left.empty()) << "still English:" << listed(left);
}

class TranslatedWindow : public testing::TestWithParam<Case> {};

TEST_P(TranslatedWindow, showsNoEnglishText) {
    expectTranslated(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Marked, TranslatedWindow,
                         testing::Combine(testing::ValuesIn(kTranslated), testing::ValuesIn(kTranslations)),
                         caseName);

// ---- Right to left ---------------------------------------------------------------------------------

// Where a widget stands in its parent, and how wide the parent is.
struct Place {
    QRect rect;
    int parentWidth = 0;
};

Place placeOf(const QWidget* window, const char* name) {
    const auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return {widget->geometry(), widget->parentWidget()->width()};
}

// The objectNames that Tab gives the focus to, from the window's own focus on.
std::vector<std::string> tabWalk(QWidget* window, int steps) {
    std::vector<std::string> names;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) throw std::runtime_error("the window is not active");
    window->setFocus();
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        names.push_back(focus ? focus->objectName().toStdString() : "");
    }
    return names;
}

struct MirrorCase {
    Screen screen;
    std::vector<const char*> widgets;
    int tabs;
};

void PrintTo(const MirrorCase& c, std::ostream* out) { *out << c.screen; }

class Mirrored : public testing::TestWithParam<MirrorCase> {};

TEST_P(Mirrored, placesFromTheRightAndTabsInTheSameOrder) {
    const MirrorCase& c = GetParam();
    std::vector<Place> english;
    std::vector<std::string> englishTabs;
    {
        const ScreenWindow window(c.screen);
        for (const char* name : c.widgets) english.push_back(placeOf(window.window(), name));
        englishTabs = tabWalk(window.window(), c.tabs);
    }
    const ui::ProgramLanguage arabic(Language::Arabic);
    const ScreenWindow window(c.screen);
    ASSERT_TRUE(window.window()->isRightToLeft());
    for (std::size_t i = 0; i < c.widgets.size(); ++i) {
        const Place place = placeOf(window.window(), c.widgets[i]);
        const Place& given = english[i];
        EXPECT_EQ(place.rect.x(), given.parentWidth - given.rect.right() - 1) << c.widgets[i];
        EXPECT_EQ(place.rect.y(), given.rect.y()) << c.widgets[i];
        EXPECT_EQ(place.rect.size(), given.rect.size()) << c.widgets[i];
    }
    EXPECT_EQ(tabWalk(window.window(), c.tabs), englishTabs);

    // Wider, the window keeps each of its own widgets as far from its right edge.
    QWidget* w = window.window();
    std::vector<int> fromRight;
    for (const char* name : c.widgets) {
        const Place place = placeOf(w, name);
        fromRight.push_back(place.parentWidth - place.rect.right());
    }
    w->resize(w->width() + 120, w->height());
    for (std::size_t i = 0; i < c.widgets.size(); ++i) {
        const auto* widget = w->findChild<QWidget*>(QString::fromLatin1(c.widgets[i]));
        if (widget->parentWidget() != w) continue;
        const Place place = placeOf(w, c.widgets[i]);
        EXPECT_EQ(place.parentWidth - place.rect.right(), fromRight[i]) << c.widgets[i] << " after a resize";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arabic, Mirrored,
    testing::Values(
        MirrorCase{Screen::Cashier,
                   {"btn_logout", "ChangeButtonFrame", "btn7", "btn3", "btninsert", "ReceiptFrame",
                    "POS_record", "billMenuFrame", "cboMoP", "btnPay"},
                   16},
        MirrorCase{Screen::Login, {"login_frame", "btn_login", "txt_employee_id", "phone_image"}, 4},
        MirrorCase{Screen::Category, {"txt_cat_code", "cmb_status", "btn_add", "btn_clear", "cat_frame"}, 8},
        MirrorCase{
            Screen::Refund, {"txt_receipt", "btn_find", "lines_frame", "cmb_reason", "btn_refund"}, 5}),
    [](const testing::TestParamInfo<MirrorCase>& info) {
        return std::string(look_test::name(info.param.screen));
    });

TEST(MirroredCart, readsItsColumnsFromTheRight) {
    const ui::ProgramLanguage arabic(Language::Arabic);
    const ScreenWindow window(Screen::Cashier);
    auto* cart = window.window()->findChild<QTreeView*>(QStringLiteral("POS_record"));
    ASSERT_NE(cart, nullptr);
    const QHeaderView* header = cart->header();
    // "Item", the first column, at the right edge; the next one to its left.
    EXPECT_EQ(header->logicalIndexAt(header->viewport()->width() - 2), 0);
    EXPECT_LT(header->sectionViewportPosition(1), header->sectionViewportPosition(0));
}

}  // namespace
