#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

// Checks of what a window shows, for every window in every language: that each text fits its widget,
// and that no text is still the English source.
namespace look_test {

// A text the window shows, with where it stands: the chain of object names (or, for a widget without
// one, its class and place among its siblings) from the window down, and what of the widget it is.
struct ShownText {
    std::string where;
    QString text;
};

// The window's title, and the texts of its visible labels, buttons, group captions, grid headings and
// choice entries.
std::vector<ShownText> shownTexts(const QWidget* window);

// Each visible label, button, group caption, grid heading and choice entry whose text, in the widget's
// font, is wider or higher than the room the widget gives it: "where: "text" needs WxH in WxH".
std::vector<std::string> cutOff(const QWidget* window);

// The texts of `translated` that are still the English text at the same place in `english` (the same
// window built without a language): neither a number nor one of `names` (a name, or a word that the
// language spells as English does).
std::vector<std::string> untranslated(const std::vector<ShownText>& english,
                                      const std::vector<ShownText>& translated,
                                      const QStringList& names = {});

}  // namespace look_test
