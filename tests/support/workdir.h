#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "db/connection.h"
#include "ui/context.h"
#include "ui/record_grid.h"

namespace support {

// The engine the tests run on: SQLite, unless POS_TEST_SERVER names a PostgreSQL server (a
// key=value connection string for a role that may create schemas), which the test command sets
// for its second run of the suite.
db::Engine testEngine();
inline bool onServer() { return testEngine() == db::Engine::PostgreSQL; }

// A temporary working directory for one test: the process moves into it, it holds a copy of the
// program's images/ and, unless asked otherwise, a database with the five tables and the store's
// row: pos.db in that directory, or on the server a schema of its own, dropped at the end (there
// Empty and None both give an empty schema). The previous working directory comes back when it ends.
class WorkDir {
  public:
    enum class Database { Schema, Empty, None };
    explicit WorkDir(Database database = Database::Schema);
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    std::filesystem::path path() const { return m_dir.path().toStdString(); }
    // The database of this test, as the screens are given it: pos.db of the working directory, or
    // the test's schema on the server.
    const db::Settings& settings() const { return m_settings; }
    // The context a screen of this test gets: the test's boxes, clock and print command, and this
    // database.
    ui::Context context(ui::ScriptedContext& seams) const;
    // A connection for the test's own statements, which works from any working directory.
    db::Connection connect() const;

    // A user row; the password is stored hashed unless `plain` asks for an older plain entry.
    void addUser(const std::string& uid, const std::string& password, const std::string& utype = "Employee",
                 const std::string& status = "Active", bool plain = false) const;
    void removeImage(const std::string& name) const;

  private:
    QTemporaryDir m_dir;
    std::filesystem::path m_previous;
    db::Settings m_settings;
    std::string m_schema;  // on the server
};

// The same context with other boxes: the program's own, for a test of the keys that answer them.
inline ui::Context withDialogs(const ui::Context& context, ui::Dialogs& dialogs) {
    return {dialogs,      context.clock,    context.printer,  context.database,     context.till,
            context.user, context.printing, context.language, context.administrator};
}

// A box as the screen should have shown it: its kind, title, text and owning window.
void expectBox(const ui::ScriptedDialogs::Box& box, ui::ScriptedDialogs::Kind kind, const char* title,
               const QString& text, const QWidget* owner);

// The engine's message for a statement on a table that the database does not have, and the guard's
// box that shows it.
std::string noSuchTable(const std::string& table);
QString missingTableBox(const std::string& table);
// The engine's message for a lock that another connection held past the 5 s wait.
std::string lockNotGranted();

// Widgets are found by their objectName, as the program names them.
template <class W>
W* find(QObject* root, const char* name) {
    return root->findChild<W*>(QString::fromLatin1(name));
}
// The same for one that a test cannot do without: a missing one fails the test with its name.
template <class W>
W* child(QObject* root, const char* name) {
    W* found = find<W>(root, name);
    if (!found) throw std::logic_error(std::string("no ") + name + " of the kind looked for");
    return found;
}

// Types into a field as a user would: focus, then key presses.
void type(QLineEdit* field, const QString& text);
// A left click in the middle of a button.
void click(QAbstractButton* button);
// Runs the event loop until `done()` holds, for a minute at most; whether it came to hold.
template <class Condition>
bool runUntil(Condition done) {
    for (int waited = 0; !done(); ++waited) {
        if (waited == 60000) return false;
        QTest::qWait(1);
    }
    return true;
}
// Replaces a field's whole text as a user would: select all, delete, type.
void retype(QLineEdit* field, const QString& text);
// Sets a choice box's current entry to a listed value, with no gesture: for tests of what a value
// does. The choice box's own tests click and press keys on it.
void setIndexToText(QComboBox* box, const QString& text);
// Clicks (presses and releases mouse button 1) on a grid row, as a user picks it.
void pick(ui::RecordGrid* grid, int row);
// A double click of mouse button 1 at a point of a widget, sent to its window as the platform
// delivers it, so the toolkit routes both clicks to whatever is under the point.
void doubleClick(QWidget* widget, QPoint at);

}  // namespace support
