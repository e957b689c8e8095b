#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <initializer_list>
#include <optional>
#include <string>

namespace ui {

// An entry of a fixed choice: the value stored (in the database, in a search) and the word shown for
// it, which is the stored value translated.
struct Choice {
    QString stored;
    QString shown;
};

// The entries of a fixed choice whose stored values are marked in `context` with QT_TRANSLATE_NOOP, each
// shown as the program's language says it: `choices("Payment", {QT_TRANSLATE_NOOP("Payment", "Cash")})`.
QList<Choice> choices(const char* context, std::initializer_list<const char*> stored);

// A text variable of a screen that its fields follow both ways: setting the variable updates every
// bound field, and typing into a field (or choosing in a choice box) updates the variable.
//
// A value set as bytes (a stored value) is shown as UTF-8, bytes that are not UTF-8 as U+FFFD; as
// long as the shown text is not changed, `str()` gives back those bytes exactly, so a value nobody
// edited is written back as it was read. Once the text changes, `str()` is the text as shown.
class StringVar : public QObject {
    Q_OBJECT
  public:
    explicit StringVar(QObject* parent = nullptr, QString initial = QString());
    // A variable of a screen with its system name (`var_cat_id`) as objectName, so that tests find
    // it as they find the widgets.
    StringVar(const char* name, QObject* parent, QString initial = QString());

    const QString& get() const { return m_value; }
    std::string str() const { return m_bytes ? *m_bytes : m_value.toStdString(); }
    void set(const QString& value);
    void set(const std::string& bytes);
    void set(const char* value) { set(QString::fromUtf8(value)); }
    bool empty() const { return m_value.isEmpty(); }

    void bind(QLineEdit* field);
    // A read-only choice box shows the variable's text, also a text that is not among its values.
    void bind(QComboBox* choice);
    // A read-only choice box that shows translated words for stored values: the variable holds the
    // stored value of the entry picked, and a stored value set to the variable shows as its word. A
    // value that is none of the entries shows as it is. The box's entries become `entries`.
    void bind(QComboBox* choice, const QList<Choice>& entries);

  signals:
    void changed(const QString& value);

  private:
    void show(const QString& value);

    QString m_value;
    std::optional<std::string> m_bytes;  // what the variable was set to, while `m_value` shows it
};

}  // namespace ui
