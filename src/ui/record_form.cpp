#include "ui/record_form.h"

namespace ui {

RecordForm::RecordForm(QWidget* window, const Context& context) : m_window(window), m_context(context) {}

void RecordForm::setGrid(RecordGrid* grid, const char* listStatement) {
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
    connectedAction(m_window, m_context, "show", [&](db::Connection& connection) {
        db::Query query(connection, m_listStatement);
        m_grid->setRows(tableOf(query, m_grid->records().columnCount()));
    });
}

void RecordForm::search(std::span<const SearchColumn> list, const StringVar& by, const StringVar& text,
                        const std::function<std::string(std::string_view column)>& statement) {
    connectedAction(m_window, m_context, "search", [&](db::Connection& connection) {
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
        TextTable rows = tableOf(query, m_grid->records().columnCount());
        if (rows.rows() == 0) {
            m_context.dialogs.error(m_window, QStringLiteral("No record found"));
            return;
        }
        m_grid->setRows(std::move(rows));
    });
}

}  // namespace ui
