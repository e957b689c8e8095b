#include "ui/record_widgets.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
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

namespace {

// A caption set in a ridge border is beyond what a palette can draw, so the search group's frame
// comes from a style sheet. A style sheet on the group itself would also take over the drawing of
// every field and button in it (each polished and drawn through the sheet's rules, which costs
// milliseconds at opening), so the sheet is given to a group of its own that is never shown and
// holds nothing: the search group paints that group's frame, caption and background as its own,
// and draws what stands in it as the sheet did. The frame drawn is kept in the pixmap cache, as the
// toolkit's styles keep theirs, for the next group of the same size, caption and font.
class SearchFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void childEvent(QChildEvent* event) override {
        QGroupBox::childEvent(event);
        // Its fields show the group's white around the rounded corners of their frames.
        if (event->polished())
            if (auto* field = qobject_cast<QLineEdit*>(event->child())) field->setAutoFillBackground(false);
    }
    void paintEvent(QPaintEvent* event) override {
        const qreal ratio = devicePixelRatioF();
        const QString key = QStringLiteral("SearchFrame:%1:%2:%3:%4:%5x%6@%7")
                                .arg(title(), font().key())
                                .arg(isEnabled())
                                .arg(static_cast<int>(layoutDirection()))
                                .arg(width())
                                .arg(height())
                                .arg(ratio);
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = framePainted(ratio);
            QPixmapCache::insert(key, drawn);
        }
        QPainter painter(this);
        painter.setClipRegion(event->region());
        painter.drawPixmap(QPoint(0, 0), drawn);
    }

  private:
    QPixmap framePainted(qreal ratio) const {
        QGroupBox look(title());
        look.setObjectName(QStringLiteral("SearchFrame"));
        look.setStyleSheet(QStringLiteral(
            "QGroupBox#SearchFrame { background-color: white; border: 2px ridge #a0a0a0; margin-top: 0.5em; }"
            "QGroupBox#SearchFrame::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
        look.setFont(font());
        look.setEnabled(isEnabled());
        look.setLayoutDirection(layoutDirection());
        look.resize(size());
        QPixmap drawn(size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        look.render(&drawn, QPoint(), QRegion(), RenderFlags());
        return drawn;
    }
};

}  // namespace

QGroupBox* searchGroup(QWidget* parent, const QString& caption, look::Geometry place) {
    auto* group = new SearchFrame(caption, parent);
    group->setObjectName(QStringLiteral("SearchFrame"));
    group->setFont(look::font({"goudy old style", 12, true}));
    // What stands in it is drawn in the toolkit's colours, not the window's white (a choice's outline
    // is shaded from its window colour), as it was under the sheet.
    QPalette toolkit = QApplication::palette();
    toolkit.setResolveMask(~QPalette::ResolveMask(0));
    group->setPalette(toolkit);
    group->setGeometry(place.x, place.y, place.width, place.height);
    return group;
}

int searchRowTop(const QGroupBox* group) { return QFontMetrics(group->font()).height() + 10; }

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
