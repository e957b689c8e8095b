#include "ui/record_form.h"

#include <QCoreApplication>

namespace ui {

RecordForm::RecordForm(QWidget* window, const Context& context) : m_window(window), m_context(context) {}

void RecordForm::setGrid(RecordGrid* grid, const records::Table& table) {
    m_grid = grid;
    m_table = &table;
}

void RecordForm::setButtons(const FormButtons& buttons, QLineEdit* code) {
    m_buttons = buttons;
    m_code = code;
}

void RecordForm::setState(FormState state) {
    const bool selected = state == FormState::Selected;
    if (m_code) m_code->setReadOnly(selected);
    m_buttons.save->setEnabled(!selected);
    m_buttons.update->setEnabled(state != FormState::Entry);
    m_buttons.remove->setEnabled(state != FormState::Entry);
    m_buttons.clear->setEnabled(true);
}

void RecordForm::reload() {
    guard(m_window, m_context.dialogs, [&] { m_grid->setRows(m_table->all()); });
}

bool RecordForm::refuse(const QString& text) const {
    m_context.dialogs.error(m_window, text);
    return false;
}

bool RecordForm::succeed(const QString& text) const {
    m_context.dialogs.info(m_window, QCoreApplication::translate("RecordForm", "Success"), text);
    return true;
}

bool RecordForm::answer(records::Outcome outcome, const OutcomeTexts& texts) const {
    switch (outcome) {
        case records::Outcome::Done:
            return succeed(texts.done);
        case records::Outcome::Duplicate:
            return refuse(texts.duplicate.value_or(texts.otherwise));
        case records::Outcome::NotFound:
            return refuse(texts.notFound.value_or(texts.otherwise));
        case records::Outcome::Missing:
            break;
    }
    return refuse(texts.otherwise);
}

void RecordForm::setDelete(const StringVar& key, const DeleteTexts& texts) {
    m_deleteKey = &key;
    m_deleteTexts = texts;
}

bool RecordForm::remove() {
    const StringVar& key = *m_deleteKey;
    return write([&] {
        switch (m_table->removable(key.str())) {
            case records::Outcome::Missing:
                return refuse(m_deleteTexts.noKey);
            case records::Outcome::Done:
                break;
            default:
                return refuse(m_deleteTexts.notFound);
        }
        // No connection is held while the question is open.
        if (!m_context.dialogs.question(
                m_window, QCoreApplication::translate("RecordForm", "Do you really want to delete?"),
                ui::Answer::No))
            return false;
        m_table->remove(key.str());
        m_context.dialogs.info(m_window, QCoreApplication::translate("RecordForm", "Delete"),
                               m_deleteTexts.deleted);
        return true;
    });
}

void RecordForm::setCleared(std::vector<Cleared> fields) { m_cleared = std::move(fields); }

void RecordForm::resetFields() {
    for (const Cleared& cleared : m_cleared) cleared.field->set(cleared.value);
}

std::optional<std::vector<std::string>> RecordForm::copyFocusedRow(
    std::initializer_list<StringVar*> cells) const {
    const std::optional<int> row = m_grid->focusedRow();
    if (!row) return std::nullopt;
    std::vector<std::string> values = m_grid->records().table().row(*row);
    std::size_t column = 0;
    for (StringVar* cell : cells) {
        if (cell) cell->set(values[column]);
        ++column;
    }
    return values;
}

void RecordForm::search(std::span<const SearchColumn> list, const StringVar& by, const StringVar& text) {
    guard(m_window, m_context.dialogs, [&] {
        records::Search found = m_table->search(searchColumn(list, by.str()), text.str());
        switch (found.result) {
            case records::Search::Result::NoColumn:
                refuse(QCoreApplication::translate("RecordForm", "Select Search by option"));
                return;
            case records::Search::Result::NoText:
                refuse(QCoreApplication::translate("RecordForm", "Search input should be required"));
                return;
            case records::Search::Result::NoRows:
                refuse(QCoreApplication::translate("RecordForm", "No record found"));
                return;
            case records::Search::Result::Rows:
                m_grid->setRows(std::move(found.rows));
                return;
        }
    });
}

}  // namespace ui
