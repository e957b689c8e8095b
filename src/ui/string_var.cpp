#include "ui/string_var.h"

namespace ui {

StringVar::StringVar(QObject* parent, QString initial) : QObject(parent), m_value(std::move(initial)) {}

void StringVar::set(const QString& value) {
    if (value == m_value) return;
    m_value = value;
    emit changed(m_value);
}

void StringVar::bind(QLineEdit* field) {
    field->setText(m_value);
    connect(this, &StringVar::changed, field, [field](const QString& value) {
        if (field->text() != value) field->setText(value);
    });
    connect(field, &QLineEdit::textChanged, this, [this](const QString& value) { set(value); });
}

void StringVar::bind(QComboBox* choice) {
    // An editable box with a read-only line edit can show any text while the user only picks.
    choice->setEditable(true);
    choice->lineEdit()->setReadOnly(true);
    choice->setInsertPolicy(QComboBox::NoInsert);
    choice->setCurrentText(m_value);
    connect(this, &StringVar::changed, choice, [choice](const QString& value) {
        if (choice->currentText() != value) choice->setCurrentText(value);
    });
    connect(choice, &QComboBox::currentTextChanged, this, [this](const QString& value) { set(value); });
}

}  // namespace ui
