#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace ui {

struct Column {
    QString id;       // the column identifier ("bill_no")
    QString heading;  // the heading shown ("bill_no", "Tax %")
    int width;
};

// The model both grids show: a flat table of texts under one heading per column, read only. The
// storage of the texts is the subclass's: plain rows for the record grids, packed blocks for the
// grid of millions of lines.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridModel(std::vector<Column> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const final;
    int columnCount(const QModelIndex& parent = QModelIndex()) const final;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const final;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const final;

    const std::vector<Column>& columns() const { return m_columns; }
    QStringList columnIds() const;
    // The texts of one row as the grid shows them.
    QStringList rowValues(int row) const;
    QString cell(int row, int column) const;

  protected:
    // The rows the view shows, and the text of a cell among them (UTF-8, valid until the next call).
    virtual int shownRows() const = 0;
    virtual std::string_view text(int row, int column) const = 0;

  private:
    std::vector<Column> m_columns;
};

// Sets the columns' widths on a view of a GridModel.
template <class View>
void setColumnWidths(View& view, const std::vector<Column>& columns) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        view.setColumnWidth(c, columns[static_cast<std::size_t>(c)].width);
}

}  // namespace ui
