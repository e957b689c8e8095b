#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

// Windows made bare for the baselines: the same widgets at the same places, plain Qt, no styles, no
// bindings.
namespace bench {

// A grid's cells as texts, a row a vector.
class TextModel : public QAbstractTableModel {
  public:
    TextModel(QStringList headers, std::vector<QStringList> rows, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QStringList m_headers;
    std::vector<QStringList> m_rows;
};

struct BareCashUp {
    QStringList tills;
    QString period;  // "From ... to ..."
    std::vector<QStringList> summary;
    std::vector<QStringList> counts;
    QString openingFloat;
};

// Builds the Cash Up window's widgets into `window`.
void buildBareCashUp(QWidget* window, const BareCashUp& shown);

// Builds the sales window's widgets into `window`: the search group with its choice, two fields,
// a caption and two buttons, the title, the grid of `lines` (seven columns), the two totals, and
// the progress caption and Cancel button, hidden.
void buildBareSales(QWidget* window, std::vector<QStringList> lines);

}  // namespace bench
