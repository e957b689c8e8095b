#include "text_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <map>

namespace look_test {

namespace {

std::string place(const QWidget* widget, const QWidget* window) {
    std::string path;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        std::string step = w->objectName().toStdString();
        if (step.empty()) {
            const QObjectList siblings = w->parentWidget()->children();
            step = std::string(w->metaObject()->className()) + "#" + std::to_string(siblings.indexOf(w));
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

QString withoutMnemonic(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Calls `visit(widget, what, text, font, room)` for every text of the window's visible widgets; `room`
// is the space the widget gives the text (an empty size where only the text matters).
template <typename Visit>
void eachText(const QWidget* window, Visit visit) {
    visit(window, "title", window->windowTitle(), window->font(), QSize());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window) continue;
        const QFontMetrics metrics(widget->font());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) continue;
            const int m = label->margin();
            visit(widget, "text", label->text(), label->font(),
                  label->contentsRect().adjusted(m, m, -m, -m).size());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            // The toolkit's own margin of a button's text, on each side.
            const int margin = widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget) / 2;
            visit(widget, "text", withoutMnemonic(button->text()), button->font(),
                  button->contentsRect().adjusted(margin, 0, -margin, 0).size());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            visit(widget, "title", group->title(), group->font(), QSize(group->width() - 16, 0));
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            const QAbstractItemModel* model = header->model();
            if (!model) continue;
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section)) continue;
                const QString text = model->headerData(section, header->orientation()).toString();
                // A heading's room: its section, less the toolkit's margins of a heading on both sides.
                const int margin = widget->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, widget);
                visit(widget, "heading " + std::to_string(section), text, header->font(),
                      QSize(header->sectionSize(section) - 2 * margin, 0));
            }
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            // An entry's room: the box's field beside its arrow.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                visit(widget, "entry " + std::to_string(i), box->itemText(i), box->font(),
                      QSize(field.width(), 0));
        }
    }
}

}  // namespace

std::vector<ShownText> shownTexts(const QWidget* window) {
    std::vector<ShownText> texts;
    eachText(window,
             [&](const QWidget* widget, const std::string& what, const QString& text, const QFont&, QSize) {
                 if (!text.isEmpty()) texts.push_back({place(widget, window) + " " + what, text});
             });
    return texts;
}

std::vector<std::string> cutOff(const QWidget* window) {
    std::vector<std::string> found;
    eachText(window, [&](const QWidget* widget, const std::string& what, const QString& text,
                         const QFont& font, QSize room) {
        if (room.width() <= 0 && room.height() <= 0) return;
        const QSize needs = QFontMetrics(font).size(0, text);
        const bool tooWide = room.width() > 0 && needs.width() > room.width();
        const bool tooHigh = room.height() > 0 && needs.height() > room.height();
        if (tooWide || tooHigh)
            found.push_back(place(widget, window) + " " + what + ": \"" + text.toStdString() + "\" needs " +
                            std::to_string(needs.width()) + "x" + std::to_string(needs.height()) + " in " +
                            std::to_string(room.width()) + "x" + std::to_string(room.height()));
    });
    return found;
}

std::vector<std::string> untranslated(const std::vector<ShownText>& english,
                                      const std::vector<ShownText>& translated, const QStringList& names) {
    std::map<std::string, QString> source;
    for (const ShownText& shown : english) source[shown.where] = shown.text;
    // A number, an amount, a date: no letter at all.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    std::vector<std::string> found;
    for (const ShownText& shown : translated) {
        const auto it = source.find(shown.where);
        if (it == source.end() || it->second != shown.text) continue;
        if (!shown.text.contains(letter) || names.contains(shown.text)) continue;
        found.push_back(shown.where + ": \"" + shown.text.toStdString() + "\"");
    }
    return found;
}

}  // namespace look_test
