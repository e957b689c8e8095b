#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "ui/busy.h"

namespace ui {

namespace {

QString errorTitle() { return QCoreApplication::translate("Dialogs", "Error"); }
QString questionTitle() { return QCoreApplication::translate("Dialogs", "Confirm"); }

// Once a box is closed, the keyboard goes back to the window that showed it, so the next key typed
// lands there whether or not the window system gives that window the focus again itself.
struct BackToOwner {
    QPointer<QWidget> owner;
    ~BackToOwner() {
        if (owner && owner->window()->isVisible()) owner->window()->activateWindow();
    }
};

}  // namespace

void QtDialogs::error(QWidget* owner, const QString& text) {
    const Busy busy;
    const BackToOwner back{owner};
    QMessageBox::critical(owner, errorTitle(), text);
}

void QtDialogs::info(QWidget* owner, const QString& title, const QString& text) {
    const Busy busy;
    const BackToOwner back{owner};
    QMessageBox::information(owner, title, text);
}

bool QtDialogs::question(QWidget* owner, const QString& text, Answer byDefault) {
    const Busy busy;
    const BackToOwner back{owner};
    QMessageBox box(QMessageBox::Question, questionTitle(), text, QMessageBox::NoButton, owner);
    // Mnemonics of their own rather than the platform theme's texts: Alt+Y and Alt+N, and the box
    // takes a plain Y or N for the button whose mnemonic it is.
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    yes->setText(QCoreApplication::translate("Dialogs", "&Yes"));
    QPushButton* no = box.addButton(QMessageBox::No);
    no->setText(QCoreApplication::translate("Dialogs", "&No"));
    box.setDefaultButton(byDefault == Answer::Yes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtDialogs::saveFile(QWidget* owner, const QString& title, const QString& defaultSuffix,
                                           const QString& filter) {
    const Busy busy;
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<Credentials> QtDialogs::approval(QWidget* owner) {
    const Busy busy;
    const BackToOwner back{owner};
    QDialog box(owner);
    box.setWindowTitle(QCoreApplication::translate("Dialogs", "Approval"));
    auto* form = new QFormLayout(&box);
    auto* employee = new QLineEdit(&box);
    employee->setObjectName(QStringLiteral("approval_employee_id"));
    employee->setAccessibleName(QCoreApplication::translate("Dialogs", "Employee ID"));
    auto* password = new QLineEdit(&box);
    password->setObjectName(QStringLiteral("approval_password"));
    password->setAccessibleName(QCoreApplication::translate("Dialogs", "Password"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(employee->accessibleName(), employee);
    form->addRow(password->accessibleName(), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    form->addRow(buttons);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return Credentials{employee->text(), password->text()};
}

void ScriptedDialogs::error(QWidget* owner, const QString& text) {
    m_boxes.push_back({Kind::Error, owner, errorTitle(), text});
}

void ScriptedDialogs::info(QWidget* owner, const QString& title, const QString& text) {
    m_boxes.push_back({Kind::Info, owner, title, text});
}

bool ScriptedDialogs::question(QWidget* owner, const QString& text, Answer byDefault) {
    m_boxes.push_back({Kind::Question, owner, questionTitle(), text, byDefault});
    if (m_answers.empty()) return false;
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget* owner, const QString& title,
                                                 const QString& defaultSuffix, const QString& filter) {
    m_boxes.push_back({Kind::SaveFile, owner, title, QString()});
    lastSuffix = defaultSuffix;
    lastFilter = filter;
    if (m_files.empty()) return std::nullopt;
    auto path = m_files.front();
    m_files.pop_front();
    return path;
}

std::optional<Credentials> ScriptedDialogs::approval(QWidget* owner) {
    m_boxes.push_back({Kind::Approval, owner, QCoreApplication::translate("Dialogs", "Approval"), QString()});
    if (m_approvals.empty()) return std::nullopt;
    auto typed = m_approvals.front();
    m_approvals.pop_front();
    return typed;
}

int ScriptedDialogs::approvalsAsked() const {
    return static_cast<int>(std::count_if(m_boxes.begin(), m_boxes.end(),
                                          [](const Box& box) { return box.kind == Kind::Approval; }));
}

}  // namespace ui
