#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <optional>
#include <string>

namespace ui {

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

  signals:
    void changed(const QString& value);

  private:
    void show(const QString& value);

    QString m_value;
    std::optional<std::string> m_bytes;  // what the variable was set to, while `m_value` shows it
};

}  // namespace ui
