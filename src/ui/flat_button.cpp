// The flat button style.

#include "ui/flat_button.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui::look {

namespace {

// Buttons drawn flat in their palette's Button colour, in every state: the toolkit's own button
// panel (Fusion's) lightens and desaturates that colour into a gradient. The label is the palette's
// ButtonText, its Disabled group's for a disabled button; keyboard focus is a frame in that colour
// three pixels inside the button. With `edge`, a one-pixel outline in the colour darkened frames the
// button as the toolkit's outline did, so that a button on a frame of its own colour stays visible.
class FlatButtonStyle : public QProxyStyle {
  public:
    explicit FlatButtonStyle(bool edge)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_edge(edge) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The focus frame is drawn with the panel below, whichever base style asks for it.
        if (element == PE_FrameFocusRect) return;
        if (element != PE_PanelButtonCommand) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, option->palette.button());
        painter->save();
        if (option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange)) {
            painter->setPen(option->palette.buttonText().color());
            painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
        }
        if (m_edge) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(option->palette.button().color().darker(140));
            painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // A disabled label is only its dimmed colour, with no etched or dithered copy.
        if (hint == SH_EtchDisabledText || hint == SH_DitherDisabledText) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

  private:
    bool m_edge;
};

// One style of each kind for every flat button, kept by the application.
QStyle* flatButtonStyle(bool edge) {
    static QPointer<QStyle> styles[2];
    QPointer<QStyle>& style = styles[edge ? 1 : 0];
    if (!style) {
        style = new FlatButtonStyle(edge);
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void paintFlat(QPushButton* button, bool edge) {
    QPalette palette = button->palette();
    const QColor text = palette.color(QPalette::Active, QPalette::ButtonText);
    const QColor background = palette.color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                            (text.blue() + background.blue()) / 2));
    button->setPalette(palette);
    button->setStyle(flatButtonStyle(edge));
}

}  // namespace ui::look
