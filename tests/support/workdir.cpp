#include "support/workdir.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "db/password.h"
#include "tools/schema.h"

namespace support {

namespace fs = std::filesystem;

WorkDir::WorkDir(Database database) : m_previous(fs::current_path()) {
    if (!m_dir.isValid()) throw std::runtime_error("no temporary directory");
    fs::copy(fs::path(POS_SOURCE_DIR) / "images", path() / "images", fs::copy_options::recursive);
    fs::current_path(path());
    if (database == Database::None) return;
    db::Connection connection((path() / "pos.db").string());
    if (database == Database::Schema) {
        tools::createSchema(connection);
        tools::seedStore(connection);
    }
}

WorkDir::~WorkDir() {
    std::error_code ec;
    fs::current_path(m_previous, ec);
}

void WorkDir::addUser(const std::string& uid, const std::string& password, const std::string& utype,
                      const std::string& status, bool plain) const {
    auto connection = connect();
    connection.execute("insert into user (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)",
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

void choose(QComboBox* box, const QString& text) {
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

}  // namespace support
