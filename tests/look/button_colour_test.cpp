// The colours the screens give their buttons, read back from the pixels of real buttons of real
// screens in each state a user can see.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "screens.h"

namespace {

using look_test::Screen;
using look_test::ScreenWindow;

enum class State { Normal, Hovered, Pressed, Disabled };

const char* name(State state) {
    switch (state) {
        case State::Normal:
            return "Normal";
        case State::Hovered:
            return "Hovered";
        case State::Pressed:
            return "Pressed";
        case State::Disabled:
            return "Disabled";
    }
    return "?";
}

struct ButtonCase {
    Screen screen;
    const char* button;
    const char* background;
    const char* text;  // null: the toolkit's button text colour, as the screen gives none
    State state;
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.screen << " " << c.button << " " << c.background << " on " << (c.text ? c.text : "default")
         << " text, " << name(c.state);
}

std::string caseName(const testing::TestParamInfo<ButtonCase>& info) {
    return std::string(look_test::name(info.param.screen)) + "_" + info.param.button + "_" +
           name(info.param.state);
}

// Every button of the screens that is given a colour, in every state; buttons that the program never
// disables are shown disabled too, as the builders draw them all alike. The dashboard's menu buttons
// draw their own border from the dashboard's style sheet; the program never disables them.
std::vector<ButtonCase> cases() {
    struct Button {
        Screen screen;
        const char* name;
        const char* background;
        const char* text;
        bool canBeDisabled = true;
    };
    const Button buttons[] = {
        {Screen::Category, "btn_add", "#2196f3", "white"},
        {Screen::Category, "btn_update", "#4caf50", "white"},
        {Screen::Category, "btn_delete", "#f44336", "white"},
        {Screen::Category, "btn_clear", "#607d8b", "white"},
        {Screen::Product, "btn_add", "#2196f3", "white"},     // in a frame with a style sheet of its own
        {Screen::Product, "btn_search", "#4caf50", "white"},  // in the search group's style sheet
        {Screen::User, "btn_delete", "#f44336", "white"},
        {Screen::Store, "btn_update", "#4caf50", "white"},
        {Screen::Store, "btn_clear", "#607d8b", "white"},
        {Screen::Sales, "btn_export", "#2196f3", "white"},
        {Screen::Login, "btn_login", "#00B0F0", "white"},
        {Screen::Login, "btn_login_admin", "#00B0F0", "white"},
        {Screen::Cashier, "btn_logout", "yellow", nullptr},
        {Screen::Cashier, "btn7", "cadetblue", nullptr},
        {Screen::Dashboard, "btn_logout", "yellow", nullptr},
        {Screen::Dashboard, "btn_store", "white", nullptr, false},
    };
    std::vector<ButtonCase> all;
    for (const Button& b : buttons)
        for (State state : {State::Normal, State::Hovered, State::Pressed, State::Disabled})
            if (state != State::Disabled || b.canBeDisabled)
                all.push_back({b.screen, b.name, b.background, b.text, state});
    return all;
}

QColor halfWay(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// How far `pixel` lies from the straight line between the background and the ink, in the largest
// difference of one channel: an antialiased glyph edge mixes the two and lies on it, a gradient or a
// lightened background does not.
int offTheLine(const QColor& pixel, const QColor& background, const QColor& ink) {
    const int channels[3][3] = {{pixel.red(), background.red(), ink.red()},
                                {pixel.green(), background.green(), ink.green()},
                                {pixel.blue(), background.blue(), ink.blue()}};
    // The mix that fits best, from the channel in which background and ink differ most.
    int widest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(channels[i][2] - channels[i][1]) > std::abs(channels[widest][2] - channels[widest][1]))
            widest = i;
    const int span = channels[widest][2] - channels[widest][1];
    const double t =
        span == 0 ? 0.0 : std::clamp((channels[widest][0] - channels[widest][1]) / double(span), 0.0, 1.0);
    int off = 0;
    for (const auto& c : channels)
        off = std::max(off, static_cast<int>(std::abs(c[0] - (c[1] + t * (c[2] - c[1])))));
    return off;
}

class ButtonColour : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonColour, IsDrawnFlatInItsColourWithItsText) {
    const ButtonCase& c = GetParam();
    ScreenWindow screen(c.screen);
    auto* button = support::child<QPushButton>(screen.window(), c.button);
    // Update and Delete of a record form start disabled.
    button->setEnabled(c.state != State::Disabled);
    switch (c.state) {
        case State::Normal:
            break;
        case State::Hovered:
            QTest::mouseMove(button, button->rect().center());
            ASSERT_TRUE(button->underMouse());
            break;
        case State::Pressed:
            button->setDown(true);
            break;
        case State::Disabled:
            break;
    }

    const QColor background = QColor::fromString(QString::fromLatin1(c.background));
    const QColor text = c.text ? QColor::fromString(QString::fromLatin1(c.text))
                               : QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    // Disabled: the text half-way to the background.
    const QColor ink = c.state == State::Disabled ? halfWay(text, background) : text;

    const QImage image = button->grab().toImage();
    ASSERT_EQ(image.size(), button->size());
    // The face, inside the button's edge and its rounded corners.
    const QRect face = image.rect().adjusted(3, 3, -3, -3);
    int exactBackground = 0;
    int exactInk = 0;
    int worst = 0;
    QPoint worstAt;
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            exactBackground += pixel.rgb() == background.rgb();
            exactInk += pixel.rgb() == ink.rgb();
            const int off = offTheLine(pixel, background, ink);
            if (off > worst) {
                worst = off;
                worstAt = {x, y};
            }
        }
    }
    const int area = face.width() * face.height();
    EXPECT_GE(exactBackground, area / 2)
        << "pixels of exactly " << background.name().toStdString() << " among " << area
        << "; at the centre's left " << image.pixelColor(face.left(), face.center().y()).name().toStdString();
    EXPECT_GE(exactInk, 5) << "text pixels of exactly " << ink.name().toStdString();
    EXPECT_LE(worst, 3) << "a pixel neither background, text nor a mix of the two: "
                        << image.pixelColor(worstAt).name().toStdString() << " at (" << worstAt.x() << ", "
                        << worstAt.y() << ")";
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonColour, testing::ValuesIn(cases()), caseName);

}  // namespace
