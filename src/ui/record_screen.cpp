#include "ui/record_screen.h"

#include <QPushButton>

#include "ui/look.h"

namespace ui {

RecordScreen::RecordScreen(QWidget* window, const Context& context, const QString& title)
    : QObject(window), m_form(window, context) {
    look::recordWindow(window, title);
}

void RecordScreen::setGrid(RecordGrid* grid, const records::Table& table) {
    connect(grid, &RecordGrid::released, this, &RecordScreen::get_data);
    m_form.setGrid(grid, table);
}

void RecordScreen::setButtons(const FormButtons& buttons, QLineEdit* code, FormState initial) {
    connect(buttons.save, &QPushButton::clicked, this, &RecordScreen::add);
    connect(buttons.update, &QPushButton::clicked, this, &RecordScreen::update);
    connect(buttons.remove, &QPushButton::clicked, this, &RecordScreen::delete_);
    connect(buttons.clear, &QPushButton::clicked, this, &RecordScreen::clear);
    m_form.setButtons(buttons, code);
    m_form.setState(initial);
}

void RecordScreen::delete_() {
    if (!m_form.remove()) return;
    m_form.resetFields();
    m_form.setState(FormState::Entry);
}

void RecordScreen::clear() {
    m_form.resetFields();
    show();
    m_form.setState(FormState::Entry);
}

void RecordScreen::show() { m_form.reload(); }

}  // namespace ui
