#include "support/workdir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "db/password.h"
#include "db/schema.h"
#include "tools/schema.h"

namespace support {

namespace fs = std::filesystem;

namespace {

std::string testServer() {
    const char* server = std::getenv("POS_TEST_SERVER");
    return server ? server : "";
}

}  // namespace

db::Engine testEngine() { return testServer().empty() ? db::Engine::SQLite : db::Engine::PostgreSQL; }

WorkDir::WorkDir(Database database) : m_previous(fs::current_path()) {
    if (!m_dir.isValid()) throw std::runtime_error("no temporary directory");
    fs::copy(fs::path(POS_SOURCE_DIR) / "images", path() / "images", fs::copy_options::recursive);
    fs::current_path(path());
    if (onServer()) {
        static int made = 0;
        m_schema = "test_" + std::to_string(getpid()) + "_" + std::to_string(++made);
        // typeof() as SQLite names storage classes, so tests check what a column holds alike.
        db::Connection(db::Settings::postgres(testServer()))
            .run("CREATE SCHEMA " + m_schema + "; CREATE FUNCTION " + m_schema +
                 ".typeof(value anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN value "
                 "IS NULL THEN 'null' WHEN pg_typeof(value) IN ('bigint'::regtype, 'integer'::regtype, "
                 "'smallint'::regtype) THEN 'integer' WHEN pg_typeof(value) IN ('double precision'::regtype, "
                 "'real'::regtype, 'numeric'::regtype) THEN 'real' ELSE 'text' END $$");
        m_settings = db::Settings::postgres(testServer() + " options='-c search_path=" + m_schema + "'");
    } else {
        if (database == Database::None) return;
    }
    db::Connection connection = connect();
    if (database == Database::Schema) {
        db::createTables(connection);
        tools::seedStore(connection);
    }
}

WorkDir::~WorkDir() {
    std::error_code ec;
    fs::current_path(m_previous, ec);
    if (!m_schema.empty()) {
        try {
            db::Connection(db::Settings::postgres(testServer())).run("DROP SCHEMA " + m_schema + " CASCADE");
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "schema " << m_schema << " left behind: " << failure.what();
        }
    }
}

void expectBox(const ui::ScriptedDialogs::Box& box, ui::ScriptedDialogs::Kind kind, const char* title,
               const QString& text, const QWidget* owner) {
    EXPECT_EQ(box.kind, kind);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.owner, owner);
}

std::string lockNotGranted() {
    return onServer() ? "canceling statement due to lock timeout" : "database is locked";
}

QString missingTableBox(const std::string& table) {
    return QString::fromStdString("Error due to : " + noSuchTable(table));
}

ui::Context WorkDir::context(ui::ScriptedContext& seams) const {
    ui::Context context = seams.context();
    context.database = m_settings;
    return context;
}

db::Connection WorkDir::connect() const {
    return onServer() ? db::Connection(m_settings) : db::Connection((path() / "pos.db").string());
}

std::string noSuchTable(const std::string& table) {
    return onServer() ? "relation \"" + table + "\" does not exist" : "no such table: " + table;
}

void WorkDir::addUser(const std::string& uid, const std::string& password, const std::string& utype,
                      const std::string& status, bool plain) const {
    auto connection = connect();
    connection.execute(
        "insert into \"user\" (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)",
        {uid, "Name of " + uid, plain ? password : db::hashPassword(password), utype, status,
         uid + "@shop.example", std::string("0123")});
}

void WorkDir::removeImage(const std::string& name) const { fs::remove(path() / "images" / name); }

void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClicks(field, text);
}

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void setIndexToText(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

void pick(ui::RecordGrid* grid, int row) {
    const int column = grid->model()->columnCount() > 1 ? 1 : 0;
    const QRect rect = grid->visualRect(grid->model()->index(row, column));
    ASSERT_TRUE(rect.isValid()) << "row " << row;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

void doubleClick(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

}  // namespace support
