#include "dashboard/dashboard.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <stdexcept>
#include <string>

#include "category/category.h"
#include "platform/clock.h"
#include "product/product.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;

const QString kWelcome = QStringLiteral("Welcome to Kestrova Point of Sale System");
const QDateTime kMorning(QDate(2024, 3, 5), QTime(9, 7, 2));

// A dashboard in its own top-level window, on a clock the test controls.
struct DashboardTest : testing::Test {
    WorkDir dir;
    ui::ScriptedContext seams;
    QPointer<QWidget> window = new QWidget(nullptr, Qt::Window);
    Kestrova* dash = nullptr;
    QDateTime time = kMorning;
    int reads = 0;
    int failOnRead = 0;  // 0: never

    DashboardTest() {
        seams.clock.follow([this] {
            if (++reads == failOnRead) throw std::runtime_error("the clock stopped");
            const QDate d = time.date();
            const QTime t = time.time();
            return platform::LocalTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
        });
    }
    ~DashboardTest() override { delete window.data(); }
    void open() {
        dash = new Kestrova(window, dir.context(seams));
        window->show();
    }
    // A widget of the dashboard's window, by its objectName.
    template <class W>
    W* named(const char* name) const {
        W* found = support::find<W>(window.data(), name);
        if (!found) throw std::runtime_error(std::string("the dashboard has no ") + name);
        return found;
    }
    static void destroyClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QList<QWidget*> recordWindows() const {
        QList<QWidget*> windows;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow()) windows << child;
        return windows;
    }
};

TEST_F(DashboardTest, LayoutEssentials) {
    open();
    EXPECT_EQ(window->windowTitle(), "Kestrova Point of Sale System");
    EXPECT_EQ(window->size(), QSize(1350, 700));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(seams.dialogs.boxes().empty());

    EXPECT_EQ(named<QLabel>("lbl_title")->text(), "Kestrova Point of Sale System");
    EXPECT_EQ(named<QLabel>("lbl_title")->geometry(), QRect(0, 0, 1350, 70));
    EXPECT_EQ(named<QLabel>("icon_title")->pixmap().size(), QImage("images/kestrova.png").size())
        << "the icon is not scaled";
    EXPECT_EQ(named<QPushButton>("btn_logout")->geometry(), QRect(1100, 10, 150, 50));
    EXPECT_EQ(named<QPushButton>("btn_logout")->text(), "Logout");
    EXPECT_EQ(named<QLabel>("lbl_clock")->geometry(), QRect(0, 70, 1350, 30));

    EXPECT_EQ(named<QFrame>("LeftMenu")->geometry(), QRect(0, 120, 200, 620));
    EXPECT_EQ(named<QLabel>("lbl_menu_logo")->pixmap().size(), QSize(200, 120));
    EXPECT_EQ(support::find<QLabel>(named<QFrame>("LeftMenu"), "lbl_menu")->text(), "Menu");
    const QPushButton* buttons[] = {named<QPushButton>("btn_store"),   named<QPushButton>("btn_category"),
                                    named<QPushButton>("btn_product"), named<QPushButton>("btn_sales"),
                                    named<QPushButton>("btn_user"),    named<QPushButton>("btn_exit"),
                                    named<QPushButton>("btn_cashup")};
    const char* texts[] = {"Store Info", "Category", "Products", "Sales", "User", "Exit", "Cash Up"};
    int below = support::find<QLabel>(named<QFrame>("LeftMenu"), "lbl_menu")->geometry().bottom();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(buttons[i]->text(), texts[i]);
        EXPECT_EQ(buttons[i]->parentWidget(), named<QFrame>("LeftMenu"));
        EXPECT_GT(buttons[i]->y(), below) << texts[i] << " stands below the one before";
        below = buttons[i]->geometry().bottom();
        // Every entry in the menu's look.
        EXPECT_EQ(buttons[i]->font(), buttons[0]->font()) << texts[i];
        EXPECT_EQ(buttons[i]->styleSheet(), buttons[0]->styleSheet()) << texts[i];
        EXPECT_EQ(buttons[i]->size(), buttons[0]->size()) << texts[i];
        EXPECT_EQ(buttons[i]->cursor().shape(), Qt::PointingHandCursor) << texts[i];
    }
    EXPECT_LT(buttons[6]->geometry().bottom(), named<QLabel>("lbl_footer")->y())
        << "Cash Up shows above the footer";

    const QLabel* pictures[] = {named<QLabel>("lbl_im1"), named<QLabel>("lbl_im2"), named<QLabel>("lbl_im3")};
    const int xs[] = {230, 550, 870};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i]->pos(), QPoint(xs[i], 220));
        EXPECT_EQ(pictures[i]->pixmap().size(), QSize(300, 200));
    }

    // The footer lies on the bottom edge over the lower part of the menu.
    const QRect footer = named<QLabel>("lbl_footer")->geometry();
    EXPECT_EQ(footer.bottom(), 699);
    EXPECT_EQ(footer.width(), 1350);
    EXPECT_EQ(named<QLabel>("lbl_footer")->text(), "Kestrova Point of Sale System");
    EXPECT_EQ(window->childAt(100, footer.center().y()), named<QLabel>("lbl_footer"));
}

TEST_F(DashboardTest, ClockLineAtAFixedTimeAndItsRefresh) {
    open();
    EXPECT_EQ(named<QLabel>("lbl_clock")->text(),
              kWelcome + "\t\tVersion 10\t\t Date: 05-03-2024\t\t Time: 09:07:02");
    time = time.addSecs(1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return named<QLabel>("lbl_clock")->text().endsWith("Time: 09:07:03"); }, 5000));
    EXPECT_TRUE(seams.dialogs.boxes().empty());
}

struct ClockFailure {
    const char* name;
    int failOnRead;
    bool placeholder;  // the failure came before any line was written
    friend void PrintTo(const ClockFailure& c, std::ostream* os) { *os << c.name; }
};

class ClockFails : public DashboardTest, public testing::WithParamInterface<ClockFailure> {};

TEST_P(ClockFails, ShowsTheGuardsBoxOnceAndStops) {
    failOnRead = GetParam().failOnRead;
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return reads >= failOnRead; }, 5000));
    QTest::qWait(600);
    EXPECT_EQ(reads, failOnRead) << "no call after the failure";
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(seams.dialogs.boxes()[0].title, "Error");
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Error due to : the clock stopped");
    EXPECT_EQ(seams.dialogs.boxes()[0].owner, window.data());
    if (GetParam().placeholder) {
        EXPECT_EQ(named<QLabel>("lbl_clock")->text(), kWelcome + "\t\t Date: dd-mm-yyyy\t\t Time: hh:mm:ss");
    } else {
        EXPECT_TRUE(named<QLabel>("lbl_clock")->text().endsWith("Time: 09:07:02"));
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, ClockFails,
                         testing::Values(ClockFailure{"FirstRead", 1, true},
                                         ClockFailure{"ThirdRead", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DashboardTest, EachPressOpensOneMoreIndependentWindow) {
    open();
    support::click(named<QPushButton>("btn_category"));
    QPointer<QWidget> first = dash->new_win;
    QPointer<QObject> firstScreen = dash->new_obj;
    support::click(named<QPushButton>("btn_category"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(dash->new_win);
    EXPECT_NE(dash->new_win, first);
    EXPECT_EQ(recordWindows().size(), 2);
    for (QWidget* w : {first.data(), dash->new_win.data()}) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->parentWidget(), window.data());
        EXPECT_EQ(w->windowTitle(), "Kestrova Point of Sales Systen");
    }
    auto* a = qobject_cast<categoryClass*>(firstScreen.data());
    auto* b = qobject_cast<categoryClass*>(dash->new_obj.data());
    ASSERT_TRUE(a && b && a != b);
    QWidget* second = dash->new_win.data();

    support::type(support::child<QLineEdit>(first.data(), "txt_cat_code"), "C01");
    support::type(support::child<QLineEdit>(first.data(), "txt_name"), "Drinks");
    support::click(support::child<QPushButton>(first.data(), "btn_add"));
    EXPECT_EQ(seams.dialogs.boxes().back().owner, first.data());
    EXPECT_EQ(support::child<ui::RecordGrid>(first.data(), "category_table")->rowCount(), 1);
    EXPECT_EQ(support::child<ui::RecordGrid>(second, "category_table")->rowCount(), 0)
        << "the other window reads only in its own actions";
    EXPECT_TRUE(support::child<ui::StringVar>(second, "var_cat_id")->empty());

    support::click(named<QPushButton>("btn_product"));
    EXPECT_TRUE(qobject_cast<productClass*>(dash->new_obj.data()));
    EXPECT_EQ(dash->new_obj->property("cat_list").toStringList(), QStringList({"Select", "Drinks"}));
    EXPECT_EQ(recordWindows().size(), 3);
}

struct MenuEntry {
    const char* button;
    const char* title;
    friend void PrintTo(const MenuEntry& m, std::ostream* os) { *os << m.button; }
};

class MenuOpens : public DashboardTest, public testing::WithParamInterface<MenuEntry> {};

TEST_P(MenuOpens, ItsScreenInANewRecordWindowThatClosesAlone) {
    open();
    support::click(window->findChild<QPushButton*>(GetParam().button));
    ASSERT_TRUE(dash->new_win);
    ASSERT_TRUE(dash->new_obj);
    EXPECT_EQ(dash->new_obj->parent(), dash->new_win.data());
    EXPECT_EQ(dash->new_win->windowTitle(), GetParam().title);
    EXPECT_EQ(dash->new_win->size(), QSize(1040, 500));
    EXPECT_EQ(dash->new_win->frameGeometry().topLeft(), QPoint(220, 130));
    EXPECT_TRUE(dash->new_win->isVisible());

    dash->new_win->close();
    destroyClosed();
    EXPECT_FALSE(dash->new_win);
    EXPECT_FALSE(dash->new_obj);
    EXPECT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuOpens,
                         testing::Values(MenuEntry{"btn_category", "Kestrova Point of Sales Systen"},
                                         MenuEntry{"btn_product", "Kestrovr Point of Sale"},
                                         MenuEntry{"btn_store", "Kestrova Pont of Sale System"},
                                         MenuEntry{"btn_user", "Kestrova Payroll System"},
                                         MenuEntry{"btn_sales", "Kestrova Pont of Sale System"},
                                         MenuEntry{"btn_cashup", "Kestrova Cash Up"}),
                         [](const auto& info) { return std::string(info.param.button); });

enum class Closing { Logout, CloseButton, Exit };

std::string closingName(Closing way) {
    switch (way) {
        case Closing::Logout:
            return "Logout";
        case Closing::CloseButton:
            return "CloseButton";
        case Closing::Exit:
            break;
    }
    return "Exit";
}
void PrintTo(Closing way, std::ostream* os) { *os << closingName(way); }

class Closes : public DashboardTest, public testing::WithParamInterface<Closing> {};

TEST_P(Closes, TheDashboardWithItsRecordWindowsAndItsClock) {
    open();
    support::click(named<QPushButton>("btn_product"));
    QPointer<QWidget> products = dash->new_win;
    support::click(named<QPushButton>("btn_category"));
    QPointer<QWidget> categories = dash->new_win;
    support::type(support::child<QLineEdit>(categories.data(), "txt_cat_code"), "unsaved");
    ASSERT_TRUE(products && categories);

    switch (GetParam()) {
        case Closing::Logout:
            support::click(named<QPushButton>("btn_logout"));
            break;
        case Closing::CloseButton:
            window->close();
            break;
        case Closing::Exit:
            support::click(named<QPushButton>("btn_exit"));
            break;
    }
    destroyClosed();
    EXPECT_FALSE(window);
    EXPECT_FALSE(products);
    EXPECT_FALSE(categories);
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << "no question";
    const int before = reads;
    QTest::qWait(500);
    EXPECT_EQ(reads, before) << "the clock ends with its window";
    EXPECT_TRUE(dir.connect().fetchAll("select * from category").empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, Closes, testing::Values(Closing::Logout, Closing::CloseButton, Closing::Exit),
                         [](const auto& info) { return closingName(info.param); });

struct MissingImage {
    const char* file;
    const char* builtBefore;  // a widget that exists when building stops; nullptr: none at all
    const char* notBuilt;
    friend void PrintTo(const MissingImage& m, std::ostream* os) { *os << m.file; }
};

class WithoutImage : public DashboardTest, public testing::WithParamInterface<MissingImage> {};

TEST_P(WithoutImage, BuildingStopsThere) {
    const MissingImage& m = GetParam();
    dir.removeImage(m.file);
    try {
        new Kestrova(window, dir.context(seams));
        FAIL() << "built without " << m.file;
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find(m.file), std::string::npos) << failure.what();
    }
    if (m.builtBefore) {
        EXPECT_TRUE(window->findChild<QWidget*>(m.builtBefore));
    } else {
        EXPECT_TRUE(window->findChildren<QWidget*>().isEmpty()) << "the banner icon comes before any widget";
    }
    EXPECT_FALSE(window->findChild<QWidget*>(m.notBuilt));
    EXPECT_EQ(reads, 0) << "no clock for a dashboard that was not built";
}

INSTANTIATE_TEST_SUITE_P(Images, WithoutImage,
                         testing::Values(MissingImage{"kestrova.png", nullptr, "lbl_title"},
                                         MissingImage{"menu_im.png", "lbl_clock", "btn_store"},
                                         MissingImage{"cat.jpg", "btn_exit", "lbl_im1"},
                                         MissingImage{"kitten2.jpg", "lbl_im2", "lbl_footer"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(DashboardTest, CategoryWindowWithAMissingPictureStillWorks) {
    dir.connect().execute("insert into category (cat_id,cat_name,status) values ('C01','Drinks','Active')");
    open();
    dir.removeImage("kitten.jpg");
    testing::internal::CaptureStderr();
    support::click(named<QPushButton>("btn_category"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kitten.jpg"), std::string::npos) << err;
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    ASSERT_TRUE(dash->new_win);
    EXPECT_TRUE(dash->new_win->isVisible());
    ASSERT_TRUE(qobject_cast<categoryClass*>(dash->new_obj.data()));
    EXPECT_TRUE(support::child<QLabel>(dash->new_win.data(), "lbl_im2")->pixmap().isNull());
    EXPECT_FALSE(support::child<QLabel>(dash->new_win.data(), "lbl_im3")->pixmap().isNull());
    EXPECT_EQ(support::child<ui::RecordGrid>(dash->new_win.data(), "category_table")->rowCount(), 1);
}

// A screen whose building fails after its first widget.
class BrokenScreen : public QObject {
  public:
    BrokenScreen(QWidget* window, const ui::Context&) : QObject(window) {
        (new QLabel(QStringLiteral("half built"), window))->setObjectName(QStringLiteral("half"));
        throw std::runtime_error("picture missing");
    }
};

TEST_F(DashboardTest, ScreenThatFailsToBuildIsReportedOnStandardErrorAndItsWindowStays) {
    open();
    support::click(named<QPushButton>("btn_category"));
    QPointer<QObject> previous = dash->new_obj;
    testing::internal::CaptureStderr();
    dash->openScreen<BrokenScreen>("Broken");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("picture missing"), std::string::npos) << err;
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    ASSERT_TRUE(dash->new_win);
    EXPECT_TRUE(dash->new_win->isVisible());
    EXPECT_TRUE(dash->new_win->findChild<QLabel*>("half"));
    EXPECT_EQ(dash->new_obj, previous);
    EXPECT_EQ(recordWindows().size(), 2);
}

}  // namespace
