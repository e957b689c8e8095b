#pragma once

#include <QLabel>
#include <QObject>
#include <QWidget>
#include <optional>

#include "refund/desk.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

// The box text of a refusal (refund::message) in the program's language.
QString refundProblemText(refund::Problem problem);

// The screen "Kestrova Refund", a record window opened from the cashier screen: a bill found by its
// receipt number (typed, or scanned from its barcode, then Return or Find), its lines with whether each
// was given back, and the refund of the lines marked in the grid, once an administrator approves it
// (refund/approval.h). Every refusal is a box on this window and stores nothing.
class refundClass : public QObject {
    Q_OBJECT
  public:
    refundClass(QWidget* window, const ui::Context& context);

    // Reads the bill the receipt number names and shows it; a box when there is none to refund.
    void find();
    // Refunds the marked lines: the approval, the refund stored, its receipt printed, the drawer opened
    // for cash, then "Refund saved" and the bill as it now stands.
    void refund_();

  private:
    void build();
    // Shows `bill`, or an empty window for none.
    void showBill(const std::optional<refund::Bill>& bill);
    // Reads the shown bill again, as it now stands.
    void reload();

    QWidget* m_window;
    ui::Context m_context;
    refund::Desk m_desk;
    std::optional<refund::Bill> m_bill;

    ui::StringVar var_receipt;
    ui::StringVar var_reason;
    ui::StringVar var_method;
    QLabel* lbl_bill = nullptr;
    ui::RecordGrid* linesTable = nullptr;
};
