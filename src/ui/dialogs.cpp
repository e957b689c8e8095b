#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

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

}  // namespace ui
