#include "support/bare_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace bench {

TextModel::TextModel(QStringList headers, std::vector<QStringList> rows, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_rows(std::move(rows)) {}

int TextModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TextModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant TextModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return m_rows[static_cast<std::size_t>(index.row())].value(index.column());
}

QVariant TextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return m_headers.value(section);
}

namespace {

QLabel* label(QWidget* window, const QString& text, QRect place) {
    auto* label = new QLabel(text, window);
    label->setGeometry(place);
    return label;
}

QPushButton* button(QWidget* parent, const QString& text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(place);
    return button;
}

void grid(QWidget* window, QRect place, const QStringList& headers, std::vector<QStringList> rows,
          const std::vector<int>& widths) {
    auto* frame = new QFrame(window);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setGeometry(place);
    auto* view = new QTableView(frame);
    // Both scroll bars shown, as the screen's grids show them, also when everything fits.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setModel(new TextModel(headers, std::move(rows), view));
    for (std::size_t c = 0; c < widths.size(); ++c) view->setColumnWidth(static_cast<int>(c), widths[c]);
    auto* fill = new QVBoxLayout(frame);
    fill->addWidget(view);
}

// The sales grid as the window shows it: a table view in a frame with a ridge border of 3 pixels,
// filling it inside that border, no row headings, no grid lines, rows one line of text high.
void linesGrid(QWidget* window, QRect place, const QStringList& headers, std::vector<QStringList> rows,
               const std::vector<int>& widths) {
    auto* frame = new QFrame(window);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setMidLineWidth(1);
    frame->setGeometry(place);
    auto* view = new QTableView(frame);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->verticalHeader()->hide();
    QStyleOptionViewItem item;
    item.initFrom(view);
    item.features |= QStyleOptionViewItem::HasDisplay;
    item.text = QStringLiteral("Xg");
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(
        view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), view).height());
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->setModel(new TextModel(headers, std::move(rows), view));
    for (std::size_t c = 0; c < widths.size(); ++c) view->setColumnWidth(static_cast<int>(c), widths[c]);
    auto* fill = new QVBoxLayout(frame);
    const int border = frame->frameWidth();
    fill->setContentsMargins(border, border, border, border);
    fill->addWidget(view);
}

}  // namespace

void buildBareCashUp(QWidget* window, const BareCashUp& shown) {
    window->setWindowTitle(QStringLiteral("Kestrova Cash Up"));
    label(window, QStringLiteral("Cash Up"), {50, 10, 940, 40});
    label(window, QStringLiteral("Till"), {50, 65, 70, 30});
    auto* till = new QComboBox(window);
    till->addItems(shown.tills);
    till->setGeometry(130, 65, 220, 30);
    label(window, shown.period, {370, 65, 620, 30});
    grid(window, {50, 105, 430, 175}, {"Since the last close", "Count", "Total"}, shown.summary,
         {200, 90, 110});
    const char* captions[] = {"Opening Float", "Counted Cash", "Expected Cash", "Difference"};
    for (int i = 0; i < 4; ++i) {
        label(window, QString::fromLatin1(captions[i]), {510, 105 + 40 * i, 150, 30});
        auto* entry = new QLineEdit(i == 0 ? shown.openingFloat : QString(), window);
        entry->setGeometry(670, 105 + 40 * i, 150, 30);
    }
    (new QPushButton(QStringLiteral("Print X Report"), window))->setGeometry(840, 105, 160, 35);
    (new QPushButton(QStringLiteral("Close Till"), window))->setGeometry(840, 150, 160, 35);
    grid(window, {50, 290, 950, 200}, {"No.", "Closed At", "User", "Expected", "Counted", "Difference"},
         shown.counts, {70, 190, 150, 150, 150, 150});
}

void buildBareSales(QWidget* window, std::vector<QStringList> lines) {
    window->setWindowTitle(QStringLiteral("Kestrova Pont of Sale System"));
    window->setGeometry(220, 130, 1040, 500);
    auto* group = new QGroupBox(QStringLiteral("Search Sales"), window);
    group->setGeometry(50, 20, 980, 70);
    auto* choice = new QComboBox(group);
    choice->setEditable(true);
    choice->lineEdit()->setReadOnly(true);
    choice->addItems({QStringLiteral("Select"), QStringLiteral("bill_date")});
    choice->setGeometry(10, 30, 120, 30);
    (new QLineEdit(group))->setGeometry(150, 30, 120, 30);
    label(group, QStringLiteral("Item Name"), {300, 30, 110, 30});
    (new QLineEdit(group))->setGeometry(420, 30, 200, 30);
    button(group, QStringLiteral("Search"), {650, 30, 150, 30});
    button(group, QStringLiteral("Save to Excel"), {830, 30, 130, 30});
    label(window, QStringLiteral("Sales Details"), {50, 100, 980, 30});
    linesGrid(window, {0, 130, window->width(), 280},
              {"ID", "bill_no", "bill_date", "item_name", "bill_qty", "bill_amount", "bill_tax %"},
              std::move(lines), {50, 90, 100, 100, 100, 100, 100});
    label(window, QStringLiteral("Total Qty\n[00000]"), {10, 420, 110, 40});
    label(window, QStringLiteral("Total Amount\n[00000]"), {130, 420, 130, 40});
    label(window, QString(), {300, 430, 300, 30})->hide();
    button(window, QStringLiteral("Cancel"), {650, 425, 130, 30})->hide();
}

}  // namespace bench
