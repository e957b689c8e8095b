#include "ui/record_form.h"

namespace ui {

RecordForm::RecordForm(QWidget* window, const Context& context) : m_window(window), m_context(context) {}

void RecordForm::setGrid(RecordGrid* grid, const db::Sql& listStatement) {
    m_grid = grid;
    m_listStatement = listStatement;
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
    connectedAction(m_window, m_context, [&](db::Connection& connection) {
        db::Query query(connection, m_listStatement);
        m_grid->setRows(table::tableOf(query, m_grid->records().columnCount()));
    });
}

bool RecordForm::refuse(const QString& text) const {
    m_context.dialogs.error(m_window, text);
    return false;
}

bool RecordForm::succeed(const QString& text) const {
    m_context.dialogs.info(m_window, QStringLiteral("Success"), text);
    return true;
}

void RecordForm::setDelete(const StringVar& key, const db::Sql& findStatement, const db::Sql& deleteStatement,
                           const DeleteTexts& texts) {
    m_deleteKey = &key;
    m_findStatement = findStatement;
    m_deleteStatement = deleteStatement;
    m_deleteTexts = texts;
}

bool RecordForm::remove() {
    const StringVar& key = *m_deleteKey;
    return write([&](db::Connection& connection) {
        if (key.empty()) return refuse(m_deleteTexts.noKey);
        // Only whether a row has the key: none of its values is read out.
        if (!db::Query(connection, m_findStatement, {key.str()}).step())
            return refuse(m_deleteTexts.notFound);
        if (!m_context.dialogs.question(m_window, QStringLiteral("Do you really want to delete?"),
                                        ui::Answer::No))
            return false;
        connection.execute(m_deleteStatement, {key.str()});
        m_context.dialogs.info(m_window, QStringLiteral("Delete"), m_deleteTexts.deleted);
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

void RecordForm::search(std::span<const SearchColumn> list, const StringVar& by, const StringVar& text,
                        const std::function<db::Sql(std::string_view column)>& statement) {
    connectedAction(m_window, m_context, [&](db::Connection& connection) {
        const std::optional<std::string_view> column = searchColumn(list, by.str());
        if (!column) {
            m_context.dialogs.error(m_window, QStringLiteral("Select Search by option"));
            return;
        }
        if (text.empty()) {
            m_context.dialogs.error(m_window, QStringLiteral("Search input should be required"));
            return;
        }
        db::Query query(connection, statement(*column), {db::containsPattern(text.str())});
        table::TextTable rows = table::tableOf(query, m_grid->records().columnCount());
        if (rows.rows() == 0) {
            m_context.dialogs.error(m_window, QStringLiteral("No record found"));
            return;
        }
        m_grid->setRows(std::move(rows));
    });
}

}  // namespace ui
