// The record screens in another language: their fixed choices show translated words and store the
// stored values, and what the database holds shows as its word again when a row is picked.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "product/product.h"
#include "support/workdir.h"
#include "ui/language.h"
#include "user/user.h"

namespace {

using platform::Language;
using support::WorkDir;
using Kind = ui::ScriptedDialogs::Kind;

QStringList entries(const QComboBox* box) {
    QStringList all;
    for (int i = 0; i < box->count(); ++i) all << box->itemText(i);
    return all;
}

// A screen in a window of its own over a real pos.db, built (`build`) while `language` is spoken.
template <class Screen>
struct Opened {
    explicit Opened(Language language) : speaking(language) {}
    void build() {
        window = std::make_unique<QWidget>();
        new Screen(window.get(), dir.context(seams));
    }
    void show() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <class W>
    W* get(const char* name) const {
        return support::child<W>(window.get(), name);
    }
    // Down pressed on the closed choice box, as a person steps to its next entry.
    void stepDown(const char* name) const {
        get<QComboBox>(name)->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    }
    QString var(const char* name) const { return get<ui::StringVar>(name)->get(); }

    const ui::ProgramLanguage speaking;
    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> window;
};

TEST(TranslatedChoices, UserTypeAndStatusShowTheWordAndStoreTheValue) {
    Opened<userClass> f(Language::German);
    ASSERT_TRUE(f.speaking.loaded());
    f.build();
    auto* type = f.get<QComboBox>("cmb_utype");
    auto* status = f.get<QComboBox>("cmb_status");
    EXPECT_EQ(entries(type), QStringList({"Mitarbeiter", "Administrator"}));
    EXPECT_EQ(entries(status), QStringList({"Aktiv", "Inaktiv"}));
    EXPECT_EQ(type->currentText(), "Mitarbeiter");
    EXPECT_EQ(f.var("var_utype"), "Employee");
    f.show();

    f.stepDown("cmb_utype");
    f.stepDown("cmb_status");
    EXPECT_EQ(type->currentText(), "Administrator");
    EXPECT_EQ(status->currentText(), "Inaktiv");
    EXPECT_EQ(f.var("var_utype"), "Admin");
    EXPECT_EQ(f.var("var_status"), "Inactive");

    support::type(f.get<QLineEdit>("txt_userid"), "a1");
    support::type(f.get<QLineEdit>("txt_name"), "Ada");
    support::type(f.get<QLineEdit>("txt_pass"), "pw");
    support::click(f.get<QPushButton>("btn_add"));
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "Benutzer hinzugefügt");
    const auto row = f.dir.connect().fetchFirst("select utype, status from \"user\" where uid = 'a1'");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[0].display(), "Admin");
    EXPECT_EQ((*row)[1].display(), "Inactive");

    // Cleared, the boxes show the fresh form's words; the picked row shows its stored values as words.
    support::click(f.get<QPushButton>("btn_clear"));
    EXPECT_EQ(type->currentText(), "Mitarbeiter");
    EXPECT_EQ(status->currentText(), "Aktiv");
    auto* grid = f.get<ui::RecordGrid>("UserTable");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cell(0, 3), "Admin") << "the grid shows what is stored";
    support::pick(grid, 0);
    EXPECT_EQ(type->currentText(), "Administrator");
    EXPECT_EQ(status->currentText(), "Inaktiv");
    EXPECT_EQ(f.var("var_utype"), "Admin");
}

TEST(TranslatedChoices, ProductCategoryShowsItsFirstValueTranslatedAndTheShopsNamesAsTheyAre) {
    {
        Opened<productClass> empty(Language::Arabic);
        empty.build();
        EXPECT_EQ(entries(empty.get<QComboBox>("cmb_cat")), QStringList({"فارغ"}));
        EXPECT_EQ(empty.var("var_cat"), "Empty");
    }
    Opened<productClass> f(Language::Arabic);
    f.dir.connect().execute("insert into category (cat_id,cat_name,status) values ('C1','Drinks','Active')");
    f.build();
    auto* category = f.get<QComboBox>("cmb_cat");
    EXPECT_EQ(entries(category), QStringList({"اختر", "Drinks"}));
    EXPECT_EQ(f.var("var_cat"), "Select");
    f.show();

    // "Select" is still no category.
    support::type(f.get<QLineEdit>("txt_code"), "P1");
    support::type(f.get<QLineEdit>("txt_name"), "Cola");
    support::type(f.get<QLineEdit>("txt_price"), "2.50");
    support::click(f.get<QPushButton>("btn_add"));
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].kind, Kind::Error);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "حقول الفئة والرمز والاسم والسعر مطلوبة");

    f.stepDown("cmb_cat");
    EXPECT_EQ(f.var("var_cat"), "Drinks");
    support::click(f.get<QPushButton>("btn_add"));
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(f.seams.dialogs.boxes()[1].text, "تمت إضافة المنتج بنجاح");
    const auto row = f.dir.connect().fetchFirst("select pd_category, status from product where pd_id = 'P1'");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[0].display(), "C1");
    EXPECT_EQ((*row)[1].display(), "Active");
}

}  // namespace
