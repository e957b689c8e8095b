#pragma once

#include <QComboBox>

namespace ui::look {

// A read-only choice box: an editable box with a read-only edit line, so that it can show any text.
// Its list opens from a press anywhere on it, the edit line included, and from Space when it has
// the focus; the toolkit itself opens an editable box only from its arrow, Alt+Down and F4.
class ChoiceBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    // Once the box is editable: the edit line passes a press of the left button on as an opening.
    void openOnPress();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui::look
