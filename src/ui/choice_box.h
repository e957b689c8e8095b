#pragma once

#include <QComboBox>
#include <QPointer>

namespace ui::look {

// A read-only choice box: an editable box with a read-only edit line, so that it can show any text.
// A whole click anywhere on it (its text, its frame or its arrow) opens its list and leaves it open,
// as a box without an edit line does; the toolkit itself opens an editable box only from its arrow.
// With the focus, Space opens it as well as the toolkit's Alt+Down and F4, and Up and Down step
// through the values while it is closed.
//
// The arrow keeps the toolkit's handling: its press opens the list, and the toolkit keeps that
// click's release from closing it again. A click on the text or the frame opens the list on its
// release instead, so no release of the opening click is left to reach the open list. Opening it
// from the press there, past the toolkit's guard, would let the release close it at once.
class ChoiceBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    // Once the box is editable: clicks on the edit line open the list as clicks on the frame do.
    void openOnClick();

    void showPopup() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool onArrow(QPoint point);
    // A press of the left button on the text or the frame, waiting for its release.
    bool m_clicking = false;
    // The list's window, once it was first shown.
    QPointer<QWidget> m_list;
};

}  // namespace ui::look
