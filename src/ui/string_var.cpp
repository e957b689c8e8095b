#include "ui/string_var.h"

#include <QCoreApplication>
#include <limits>

namespace ui {

QList<Choice> choices(const char* context, std::initializer_list<const char*> stored) {
    QList<Choice> entries;
    for (const char* value : stored)
        entries.push_back({QString::fromUtf8(value), QCoreApplication::translate(context, value)});
    return entries;
}

StringVar::StringVar(QObject* parent, QString initial) : QObject(parent), m_value(std::move(initial)) {}

StringVar::StringVar(const char* name, QObject* parent, QString initial)
    : StringVar(parent, std::move(initial)) {
    setObjectName(QString::fromLatin1(name));
}

void StringVar::set(const QString& value) {
    if (value == m_value) return;
    m_bytes.reset();
    show(value);
}

void StringVar::set(const std::string& bytes) {
    m_bytes = bytes;
    show(QString::fromStdString(bytes));
}

void StringVar::show(const QString& value) {
    if (value == m_value) return;
    m_value = value;
    emit changed(m_value);
}

void StringVar::bind(QLineEdit* field) {
    // A field holds any length of text, as its variable does (Qt's default stops at 32767).
    field->setMaxLength(std::numeric_limits<int>::max());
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
    // A value of the list also becomes the current entry, so the list and the arrow keys start
    // from it; any other text is only shown.
    const auto show = [choice](const QString& value) {
        const int index = choice->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) choice->setCurrentIndex(index);
        if (choice->currentText() != value) choice->setEditText(value);
    };
    show(m_value);
    connect(this, &StringVar::changed, choice, show);
    connect(choice, &QComboBox::currentTextChanged, this, [this](const QString& value) { set(value); });
}

void StringVar::bind(QComboBox* choice, const QList<Choice>& entries) {
    choice->setEditable(true);
    choice->lineEdit()->setReadOnly(true);
    choice->setInsertPolicy(QComboBox::NoInsert);
    choice->clear();
    for (const Choice& entry : entries) choice->addItem(entry.shown, entry.stored);
    // The entry found by its stored value becomes current and shows its word.
    const auto show = [choice](const QString& value) {
        const int index = choice->findData(value);
        if (index >= 0) {
            choice->setCurrentIndex(index);
            if (choice->currentText() != choice->itemText(index))
                choice->setEditText(choice->itemText(index));
        } else if (choice->currentText() != value) {
            choice->setEditText(value);
        }
    };
    show(m_value);
    connect(this, &StringVar::changed, choice, show);
    // A pick (also of the entry that is current already, while another value is shown) and a step with
    // the arrow keys store the entry's value.
    const auto picked = [this, choice](int index) {
        if (index >= 0) set(choice->itemData(index).toString());
    };
    connect(choice, &QComboBox::activated, this, picked);
    connect(choice, &QComboBox::currentIndexChanged, this, picked);
}

}  // namespace ui
