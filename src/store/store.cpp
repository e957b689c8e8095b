#include "store/store.h"

#include <QLabel>
#include <QTextDocument>

#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/waiting.h"

namespace look = ui::look;

storeClass::storeClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      m_store(context.database, ui::keepPainting()),
      m_form(window, context),
      var_searchtxt("var_searchtxt", this),
      var_store_id("var_store_id", this),
      var_name("var_name", this),
      var_license("var_license", this) {
    // The title as the screen has always shown it, "Pont" included.
    look::recordWindow(window, tr("Kestrova Pont of Sale System"));

    const auto caption = [&](const char* name, const QString& text, int x, int y) {
        look::label(window, name, text, look::kRecordLabel, {x, y});
    };
    const auto field = [&](const char* name, const QString& text, ui::StringVar& var, int x, int y,
                           int width) {
        return look::entry(window, name, text, var, look::kRecordEntry, {x, y, width});
    };
    caption("lbl_search", tr("Store ID"), 650, 80);
    field("txt_search", tr("Store ID"), var_searchtxt, 750, 80, 160)
        ->setAccessibleDescription(tr("Store ID to search for"));
    QPushButton* search =
        look::button(window, "btn_search", tr("Search"), look::kSearchButton, {920, 79, 100, 30});

    look::label(window, "title", tr("Store Details"), look::kLargeTitleBar, {50, 10, 980, 40});

    caption("lbl_store_id", tr("Store ID"), 50, 80);
    m_filled[0] = field("txt_store_id", tr("Store ID"), var_store_id, 180, 80, 180);
    m_filled[0]->setReadOnly(true);
    m_filled[0]->setAccessibleDescription(tr("Store ID of the picked row, read-only"));
    caption("lbl_name", tr("Name"), 50, 120);
    m_filled[1] = field("txt_name", tr("Name"), var_name, 180, 120, 180);
    caption("lbl_license", tr("License No"), 50, 160);
    m_filled[2] = field("txt_license", tr("License No"), var_license, 180, 160, 180);
    caption("lbl_desc", tr("Address"), 50, 200);
    txt_store_address =
        look::textBox(window, "txt_store_address", tr("Address"), look::kRecordEntry, {180, 200, 460, 120});
    // Tab goes on to the next field, as from every other field of the form.
    txt_store_address->setTabChangesFocus(true);

    QPushButton* update =
        look::button(window, "btn_update", tr("Update"), look::kUpdateButton, {300, 370, 110, 35});
    QPushButton* clear =
        look::button(window, "btn_clear", tr("Clear"), look::kClearButton, {420, 370, 110, 35});

    StoreTable = ui::framedGrid(window, "emp_frame", {660, 120, 360, 350}, "StoreTable",
                                {{QStringLiteral("sid"), tr("Store ID."), 90},
                                 {QStringLiteral("store_name"), tr("Store Name"), 100},
                                 {QStringLiteral("license"), tr("Store License"), 100},
                                 {QStringLiteral("address"), tr("Address"), 100}});

    connect(search, &QPushButton::clicked, this, &storeClass::search);
    connect(update, &QPushButton::clicked, this, &storeClass::update);
    connect(clear, &QPushButton::clicked, this, &storeClass::clear);
    connect(StoreTable, &ui::RecordGrid::released, this, &storeClass::get_data);

    // The form has no states: Update and Clear are always enabled.
    m_form.setGrid(StoreTable, m_store);
    show();
}

QString storeClass::address() const {
    // The raw text keeps every character as shown (no-break spaces included); only the box's own
    // paragraph and line separators become line feeds. The last line has no closing separator.
    QString text = txt_store_address->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void storeClass::show() { m_form.reload(); }

void storeClass::get_data() {
    const std::optional<std::vector<std::string>> values =
        m_form.copyFocusedRow({&var_store_id, &var_name, &var_license});
    if (!values) return;
    txt_store_address->clear();
    m_pickedAddress = (*values)[3];
    txt_store_address->setPlainText(QString::fromStdString(m_pickedAddress));
    m_pickedShown = address();
    // Long texts show from their beginning, as typed text would be read.
    for (QLineEdit* field : m_filled) field->setCursorPosition(0);
}

void storeClass::update() {
    m_form.write([&] {
        const QString shown = address();
        const std::string stored = shown == m_pickedShown ? m_pickedAddress : shown.toStdString();
        return m_form.answer(m_store.update({var_store_id.str(), var_name.str(), var_license.str(), stored}),
                             {.done = tr("Store Info Updated Successfully"),
                              .notFound = tr("Invalid Store ID."),
                              .otherwise = tr("Store ID. must be required")});
    });
}

void storeClass::clear() {
    var_store_id.set(QString());
    var_name.set(QString());
    var_license.set(QString());
    var_searchtxt.set(QString());
    txt_store_address->clear();
    m_pickedAddress.clear();
    m_pickedShown.clear();
    show();
}

void storeClass::search() {
    m_form.read([&] {
        records::Search found = m_store.find(var_searchtxt.str());
        switch (found.result) {
            case records::Search::Result::Rows:
                StoreTable->setRows(std::move(found.rows));
                return;
            case records::Search::Result::NoRows:
                m_form.refuse(tr("No record found"));
                return;
            default:
                m_form.refuse(tr("Store ID. should be required"));
                return;
        }
    });
}
