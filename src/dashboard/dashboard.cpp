#include "dashboard/dashboard.h"

#include <QTimer>
#include <QVBoxLayout>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "cashup/cashup.h"
#include "category/category.h"
#include "platform/clock.h"
#include "product/product.h"
#include "sales/sales.h"
#include "store/store.h"
#include "ui/guard.h"
#include "ui/images.h"
#include "ui/look.h"
#include "user/user.h"

namespace look = ui::look;

namespace {

QString title() { return Kestrova::tr("Kestrova Point of Sale System"); }

QString clockLine(const QString& date, const QString& time) {
    return Kestrova::tr("Welcome to Kestrova Point of Sale System\t\tVersion 10\t\t Date: %1\t\t Time: %2")
        .arg(date, time);
}
constexpr int kWidth = 1350;
constexpr int kHeight = 700;

constexpr look::Style kHeading{
    .font = {"times new roman", 20}, .background = "#009688", .alignment = Qt::AlignCenter};
constexpr look::Style kMenuButton{
    .font = {"times new roman", 20, true}, .background = "white", .hand = true, .raisedBorder = true};

QPushButton* menuButton(QWidget* parent, const char* name, const QString& text) {
    QPushButton* button = look::button(parent, name, text, kMenuButton, {});
    parent->layout()->addWidget(button);
    return button;
}

}  // namespace

Kestrova::Kestrova(QWidget* window, const ui::Context& context)
    : QObject(window), root(window), m_context(context) {
    root->setWindowTitle(title());
    look::place(root, 0, 0, kWidth, kHeight);
    look::fill(root, QStringLiteral("white"));
    // The close button does what Logout does: the window goes, and its record windows with it.
    root->setAttribute(Qt::WA_DeleteOnClose);

    // Read first: without the banner icon the window stays empty.
    const QPixmap icon_title = ui::loadUnscaled(QStringLiteral("images/kestrova.png"));

    look::banner(root, "lbl_title", icon_title, title());
    QPushButton* btn_logout = look::logoutButton(root);
    connect(btn_logout, &QPushButton::clicked, this, &Kestrova::logout);
    // Until the first tick: the clock line's shape without the version.
    lbl_clock = look::clockLine(root, tr("Welcome to Kestrova Point of Sale System\t\t Date: %1\t\t Time: %2")
                                          .arg(QStringLiteral("dd-mm-yyyy"), QStringLiteral("hh:mm:ss")));

    // Taller than the window below it: the footer covers its lower part.
    QFrame* LeftMenu = look::shadedFrame(root, "LeftMenu", 2, QStringLiteral("white"), {0, 120, 200, 620});
    buildMenu(LeftMenu);

    // Each label holds its picture for as long as the window lives.
    const struct {
        const char* file;
        const char* label;
        int x;
    } pictures[] = {{"images/cat.jpg", "lbl_im1", 230},
                    {"images/kitten.jpg", "lbl_im2", 550},
                    {"images/kitten2.jpg", "lbl_im3", 870}};
    for (const auto& picture : pictures)
        look::picture(root, picture.label,
                      ui::loadScaled(QString::fromLatin1(picture.file), 300, 200, ui::Filter::Lanczos3),
                      {picture.x, 220});

    look::footer(root, "lbl_footer", title(), 12);

    update_content();
}

void Kestrova::buildMenu(QFrame* LeftMenu) {
    auto* stack = new QVBoxLayout(LeftMenu);
    stack->setContentsMargins(2, 2, 2, 2);
    stack->setSpacing(0);

    const QPixmap MenuLogo =
        ui::loadScaled(QStringLiteral("images/menu_im.png"), 200, 120, ui::Filter::Lanczos3);
    auto* lbl_menu_logo = new QLabel(LeftMenu);
    lbl_menu_logo->setObjectName(QStringLiteral("lbl_menu_logo"));
    lbl_menu_logo->setPixmap(MenuLogo);
    lbl_menu_logo->setAlignment(Qt::AlignCenter);
    lbl_menu_logo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lbl_menu_logo->setFixedHeight(MenuLogo.height());
    stack->addWidget(lbl_menu_logo);

    stack->addWidget(look::label(LeftMenu, "lbl_menu", tr("Menu"), kHeading, {}));

    const struct {
        const char* name;
        const char* text;
        void (Kestrova::*command)();
    } entries[] = {{"btn_store", QT_TR_NOOP("Store Info"), &Kestrova::store},
                   {"btn_category", QT_TR_NOOP("Category"), &Kestrova::category},
                   {"btn_product", QT_TR_NOOP("Products"), &Kestrova::product},
                   {"btn_sales", QT_TR_NOOP("Sales"), &Kestrova::sales},
                   {"btn_user", QT_TR_NOOP("User"), &Kestrova::user},
                   {"btn_exit", QT_TR_NOOP("Exit"), &Kestrova::exit},
                   {"btn_cashup", QT_TR_NOOP("Cash Up"), &Kestrova::cashup}};
    for (const auto& entry : entries)
        connect(menuButton(LeftMenu, entry.name, tr(entry.text)), &QPushButton::clicked, this, entry.command);
    stack->addStretch();
}

void Kestrova::update_content() {
    const bool ok = ui::guard(root, m_context.dialogs, [&] {
        const platform::LocalTime time = m_context.clock.now();
        lbl_clock->setText(clockLine(QString::fromStdString(platform::format(time, "%d-%m-%Y")),
                                     QString::fromStdString(platform::format(time, "%H:%M:%S"))));
    });
    // The timer belongs to this object, so it ends with the window.
    if (ok) QTimer::singleShot(200, this, &Kestrova::update_content);
}

void Kestrova::logout() { root->close(); }

void Kestrova::exit() { logout(); }

void Kestrova::category() { openScreen<categoryClass>("Category"); }

void Kestrova::product() { openScreen<productClass>("Products"); }

void Kestrova::store() { openScreen<storeClass>("Store Info"); }

void Kestrova::sales() { openScreen<salesClass>("Sales"); }

void Kestrova::user() { openScreen<userClass>("User"); }

void Kestrova::cashup() { openScreen<cashupClass>("Cash Up"); }
