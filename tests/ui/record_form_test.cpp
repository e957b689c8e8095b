#include "ui/record_form.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "support/workdir.h"

namespace {

// A grid of categories behind a record form, over a pos.db of its own.
struct Form {
    Form() : grid(new ui::RecordGrid(&window, {{"cat_id", "Code", 50}, {"cat_name", "Name", 80}})) {
        form.setGrid(grid, table);
    }
    void storeElsewhere(const char* code) const {
        dir.connect().execute("insert into category (cat_id,cat_name,status) values (?,'Drinks','Active')",
                              {std::string(code)});
    }

    support::WorkDir dir;
    ui::ScriptedContext seams;
    QWidget window;
    ui::RecordGrid* grid;
    records::Table table{dir.settings(),
                         {},
                         {.all = "select cat_id, cat_name from category",
                          .find = "select cat_id from category where cat_id = ?",
                          .remove = "delete from category where cat_id = ?"},
                         2};
    ui::RecordForm form{&window, dir.context(seams)};
};

TEST(RecordForm, ReloadsTheGridOnceTheWritingConnectionIsLetGo) {
    Form f;
    const bool wrote = f.form.write([&] {
        // The connection keeps the file locked until it is closed: a reload on a connection of its
        // own while this one is open would wait for the lock and fail.
        db::Connection connection = f.dir.connect();
        if (support::onServer()) {
            connection.execute(
                "insert into category (cat_id,cat_name,status) values ('C01','Drinks','Active')");
            connection.run("BEGIN; LOCK TABLE category IN ACCESS EXCLUSIVE MODE");
        } else {
            connection.run("PRAGMA locking_mode = EXCLUSIVE");
            connection.execute(
                "insert into category (cat_id,cat_name,status) values ('C01','Drinks','Active')");
        }
        return true;
    });
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    ASSERT_EQ(f.grid->rowCount(), 1);
    EXPECT_EQ(f.grid->rowValues(0), QStringList({"C01", "Drinks"}));
}

TEST(RecordForm, ARefusedOrFailedWriteLeavesTheGridAsItWas) {
    Form f;
    f.storeElsewhere("C01");  // only a reload would show it
    EXPECT_FALSE(f.form.write([] { return false; }));
    EXPECT_EQ(f.grid->rowCount(), 0);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());

    EXPECT_FALSE(f.form.write([&]() -> bool {
        f.dir.connect().execute(
            "insert into category (cat_id,cat_name,status) values ('C02','Tea','Active')");
        throw std::runtime_error("the disk is full");
    }));
    EXPECT_EQ(f.seams.dialogs.lastText(), "Error due to : the disk is full");
    EXPECT_EQ(f.grid->rowCount(), 0);

    f.form.reload();
    EXPECT_EQ(f.grid->rowCount(), 2) << "what was committed before the failure stays";
}

}  // namespace
