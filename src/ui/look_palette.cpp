// Fonts and palettes.

#include "ui/look_palette.h"

#include <QApplication>
#include <QHash>
#include <QPalette>

#include "ui/font_match.h"

namespace ui::look {

namespace {

// Stand-ins for the fonts the screens name where the machine lacks them: the display fonts, and the
// metric-compatible faces fontconfig itself puts in the place of Times New Roman and Arial.
QStringList standIns(const char* family) {
    const QString liberationSerif = QStringLiteral("Liberation Serif");
    const QString liberationSans = QStringLiteral("Liberation Sans");
    static const QHash<QString, QStringList> table{
        {QStringLiteral("goudy old style"), {liberationSerif, QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("elephant"), {liberationSerif, QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("arial rounded mt bold"), {liberationSans, QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("andalus"), {liberationSans, QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("times new roman"), {liberationSerif}},
        {QStringLiteral("arial"), {liberationSans}}};
    return table.value(QString::fromLatin1(family).toLower());
}

}  // namespace

QFont font(const Font& font) {
    QFont f(installedFamily(QString::fromLatin1(font.family), standIns(font.family)), font.pointSize);
    f.setBold(font.bold);
    return f;
}

void paintColours(QWidget* widget, const Style& style) {
    if (style.toolkitBackground) {
        // Its other colours are the toolkit's already: a frame painted with `fill` gives only its
        // background.
        fillWith(widget, QApplication::palette().color(QPalette::Window));
        return;
    }
    if (!style.background && !style.text) return;
    QPalette palette = widget->palette();
    if (style.background) {
        const QColor colour = QColor::fromString(QLatin1String(style.background));
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
    }
    if (style.text) {
        const QColor colour = QColor::fromString(QLatin1String(style.text));
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(style.background != nullptr);
}

void fillWith(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void fill(QWidget* widget, const QString& background) { fillWith(widget, QColor::fromString(background)); }

}  // namespace ui::look
