#pragma once

#include <QString>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

namespace ui {

// The answer of a question box that Return (or a press of Space on the focused button) gives: the
// one that loses nothing.
enum class Answer { No, Yes };

// What a person typed into the box titled "Approval".
struct Credentials {
    QString employeeId;
    QString password;
};

// Every message box and the save dialog go through this interface, so tests can answer them.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Error box, title "Error".
    virtual void error(QWidget* owner, const QString& text) = 0;
    // Information box; the title is "Success" after a save or an update, "Delete" after a deletion.
    virtual void info(QWidget* owner, const QString& title, const QString& text) = 0;
    // Question box titled "Confirm" with Yes and No; true only for Yes. `byDefault` is the answer
    // that Return gives.
    virtual bool question(QWidget* owner, const QString& text, Answer byDefault) = 0;
    // Save-file dialog; nothing when it was cancelled. `defaultSuffix` has no leading point ("xlsx").
    virtual std::optional<QString> saveFile(QWidget* owner, const QString& title,
                                            const QString& defaultSuffix, const QString& filter) = 0;
    // The box titled "Approval" with the fields "Employee ID" and "Password" (its text hidden) and OK and
    // Cancel; nothing when it was cancelled. The caller checks what was typed.
    virtual std::optional<Credentials> approval(QWidget* owner) = 0;
};

// Modal Qt boxes owned by the given window, answered from the keyboard too. A question takes Y for
// Yes and N for No (with or without Alt), Escape for No and Return for its default; an error or
// information box closes with Return, Escape or Space.
class QtDialogs : public Dialogs {
  public:
    void error(QWidget* owner, const QString& text) override;
    void info(QWidget* owner, const QString& title, const QString& text) override;
    bool question(QWidget* owner, const QString& text, Answer byDefault) override;
    std::optional<QString> saveFile(QWidget* owner, const QString& title, const QString& defaultSuffix,
                                    const QString& filter) override;
    std::optional<Credentials> approval(QWidget* owner) override;
};

// Records every box and answers from a script; used by tests and benchmarks.
class ScriptedDialogs : public Dialogs {
  public:
    enum class Kind { Error, Info, Question, SaveFile, Approval };
    struct Box {
        Kind kind;
        QWidget* owner;
        QString title;
        QString text;
        // A question's answer for Return.
        Answer byDefault = Answer::No;
    };

    void error(QWidget* owner, const QString& text) override;
    void info(QWidget* owner, const QString& title, const QString& text) override;
    bool question(QWidget* owner, const QString& text, Answer byDefault) override;
    std::optional<QString> saveFile(QWidget* owner, const QString& title, const QString& defaultSuffix,
                                    const QString& filter) override;
    std::optional<Credentials> approval(QWidget* owner) override;

    // Answers for the next questions, in order; an unscripted question is answered No.
    void answer(bool yes) { m_answers.push_back(yes); }
    // Result of the next save dialog; nothing stands for a cancelled dialog.
    void chooseFile(std::optional<QString> path) { m_files.push_back(std::move(path)); }
    // What the next approval box is given; nothing stands for Cancel, as does an unscripted box.
    void approveWith(std::optional<Credentials> typed) { m_approvals.push_back(std::move(typed)); }
    // How many approval boxes were shown.
    int approvalsAsked() const;

    const std::vector<Box>& boxes() const { return m_boxes; }
    // Text of the latest box, or empty when none was shown.
    QString lastText() const { return m_boxes.empty() ? QString() : m_boxes.back().text; }
    void clear() { m_boxes.clear(); }

    // The last save dialog's request.
    QString lastSuffix;
    QString lastFilter;

  private:
    std::vector<Box> m_boxes;
    std::deque<bool> m_answers;
    std::deque<std::optional<QString>> m_files;
    std::deque<std::optional<Credentials>> m_approvals;
};

}  // namespace ui
