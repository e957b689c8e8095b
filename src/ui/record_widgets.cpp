#include "ui/record_widgets.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QVBoxLayout>

#include "ui/look.h"
#include "ui/packed_grid.h"
#include "ui/text.h"

namespace ui {

FormButtons formButtons(QWidget* parent, std::array<int, 4> x, int y, int w, int h) {
    return {look::button(parent, "btn_add", QCoreApplication::translate("RecordForm", "Save"),
                         look::kSaveButton, {x[0], y, w, h}),
            look::button(parent, "btn_update", QCoreApplication::translate("RecordForm", "Update"),
                         look::kUpdateButton, {x[1], y, w, h}),
            look::button(parent, "btn_delete", QCoreApplication::translate("RecordForm", "Delete"),
                         look::kDeleteButton, {x[2], y, w, h}),
            look::button(parent, "btn_clear", QCoreApplication::translate("RecordForm", "Clear"),
                         look::kClearButton, {x[3], y, w, h})};
}

namespace {

// `grid` made in a frame with a ridge border of 3 pixels, filling it inside that border.
template <class Grid>
Grid* inRidgeFrame(QWidget* parent, const char* frameName, look::Geometry place, const char* gridName,
                   std::vector<Column> columns) {
    QFrame* frame = look::ridgeFrame(parent, frameName, 3, {}, place);
    auto* grid = new Grid(frame, std::move(columns));
    grid->setObjectName(QString::fromLatin1(gridName));
    auto* fill = new QVBoxLayout(frame);
    const int border = frame->frameWidth();
    fill->setContentsMargins(border, border, border, border);
    fill->addWidget(grid);
    return grid;
}

}  // namespace

RecordGrid* framedGrid(QWidget* parent, const char* frameName, look::Geometry place, const char* gridName,
                       std::vector<Column> columns) {
    return inRidgeFrame<RecordGrid>(parent, frameName, place, gridName, std::move(columns));
}

PackedGrid* framedPackedGrid(QWidget* parent, const char* frameName, look::Geometry place,
                             const char* gridName, std::vector<Column> columns) {
    return inRidgeFrame<PackedGrid>(parent, frameName, place, gridName, std::move(columns));
}

QGroupBox* searchGroup(QWidget* parent, const QString& caption, look::Geometry place) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QStringLiteral("SearchFrame"));
    group->setFont(look::font({"goudy old style", 12, true}));
    // A caption set in a ridge border is beyond what a palette can draw: the one style sheet of the
    // record screens.
    group->setStyleSheet(QStringLiteral(
        "QGroupBox#SearchFrame { background-color: white; border: 2px ridge #a0a0a0; margin-top: 0.5em; }"
        "QGroupBox#SearchFrame::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
    group->setGeometry(place.x, place.y, place.width, place.height);
    return group;
}

int searchRowTop(const QGroupBox* group) { return QFontMetrics(group->font()).height() + 10; }

QStringList searchChoices(std::span<const SearchColumn> list) {
    QStringList values{QStringLiteral("Select")};
    for (const SearchColumn& entry : list) values << qtext(entry.choice);
    return values;
}

QList<Choice> searchEntries(std::span<const SearchColumn> list) {
    QList<Choice> entries{{QStringLiteral("Select"), QCoreApplication::translate("RecordForm", "Select")}};
    for (const SearchColumn& entry : list) {
        const std::string stored(entry.choice);
        entries.push_back({qtext(stored), QCoreApplication::translate("SearchColumn", stored.c_str())});
    }
    return entries;
}

QPushButton* searchRow(QGroupBox* group, std::span<const SearchColumn> list, StringVar& by, StringVar& text) {
    const int y = searchRowTop(group);
    const QString caption = group->title();
    QComboBox* choice = look::choice(group, "cmb_search", caption, searchEntries(list), by,
                                     look::kRecordChoice, {10, y, 180});
    // The caption names both search fields; each also says what it holds.
    choice->setAccessibleDescription(QCoreApplication::translate("RecordForm", "Search by"));
    QLineEdit* field = look::entry(group, "txt_search", caption, text, look::kRecordEntry,
                                   {200, y, look::charsWide(look::kRecordEntry.font, 20)});
    field->setAccessibleDescription(QCoreApplication::translate("RecordForm", "Search text"));
    return look::button(group, "btn_search", QCoreApplication::translate("RecordForm", "Search"),
                        look::kSearchButton, {410, y, 150, 30});
}

}  // namespace ui
