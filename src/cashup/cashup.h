#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "cashup/closing.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

// The Cash Up screen of the back office, for one till at a time: the payments since the till's last
// count by method, the count of the drawer against the cash expected, the X report (printed, nothing
// stored), the close of the till (the count stored and its Z report printed) and the till's past
// counts, whose Z reports print again as copies. On a database without the payment tables it shows
// only a notice.
class cashupClass : public QObject {
    Q_OBJECT
  public:
    cashupClass(QWidget* window, const ui::Context& context);

    // Reads the chosen till's period, last count and past counts again.
    void show();
    // The expected cash and the difference, from the fields as they stand.
    void recount();
    void print_x_report();
    void close_till();
    // Prints the Z report of the past count in that row of the grid again, marked "Copy".
    void reprint(int row);

  private:
    void build(const QStringList& tills);
    // Reads the chosen till's period and past counts into the grids; false when it failed.
    bool readPeriod();
    // Shows a period read: its sums, its times and the till's past counts.
    void showPeriod(cashup::Period period);
    // Both fields as amounts, or the error box "Please enter an amount" and nothing.
    std::optional<cashup::Count> typedCount() const;
    void printReport(const std::vector<std::string>& lines);

    QWidget* m_window;
    ui::Context m_context;
    ui::StringVar var_till;
    ui::StringVar var_float;
    ui::StringVar var_counted;
    ui::StringVar var_expected;
    ui::StringVar var_difference;
    ui::RecordGrid* summaryTable = nullptr;
    ui::RecordGrid* countsTable = nullptr;
    QLabel* lbl_period = nullptr;
    cashup::Closing m_closing;
    // The period shown, with the ids of the counts in the grid's rows.
    cashup::Period m_period;
};
