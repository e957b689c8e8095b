#include "dashboard/dashboard.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>
#include <stdexcept>
#include <utility>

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

const QString kTitle = QStringLiteral("Kestrova Point of Sale System");
const QString kWelcome = QStringLiteral("Welcome to Kestrova Point of Sale System");
const QString kGrey = QStringLiteral("#4d636d");
constexpr int kWidth = 1350;
constexpr int kHeight = 700;
constexpr int kBannerHeight = 70;

QFont timesFont(int size, bool bold = false) {
    return look::font(QStringLiteral("times new roman"), size, bold);
}

QPushButton* menuButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(timesFont(20, true));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: white; border: 3px outset #c8c8c8; padding: 2px; }"
                       "QPushButton:pressed { border-style: inset; }"));
    button->setCursor(Qt::PointingHandCursor);
    parent->layout()->addWidget(button);
    return button;
}

}  // namespace

Kestrova::Kestrova(QWidget* window, const ui::Context& context)
    : QObject(window), root(window), m_context(context) {
    root->setWindowTitle(kTitle);
    look::place(root, 0, 0, kWidth, kHeight);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, Qt::white);
    root->setPalette(palette);
    root->setAutoFillBackground(true);
    // The close button does what Logout does: the window goes, and its record windows with it.
    root->setAttribute(Qt::WA_DeleteOnClose);

    // Read first: without the banner icon the window stays empty.
    icon_title = ui::loadUnscaled(QStringLiteral("images/kestrova.png"));

    lbl_title = look::banner(root, "lbl_title", icon_title, kTitle);
    btn_logout = look::logoutButton(root);
    connect(btn_logout, &QPushButton::clicked, this, &Kestrova::logout);
    lbl_clock = look::clockLine(root, kWelcome + QStringLiteral("\t\t Date: dd-mm-yyyy\t\t Time: hh:mm:ss"));

    LeftMenu = new QFrame(root);
    LeftMenu->setObjectName(QStringLiteral("LeftMenu"));
    look::ridge(LeftMenu, 2);
    LeftMenu->setStyleSheet(QStringLiteral("QFrame#LeftMenu { background-color: white; }"));
    // Taller than the window below it: the footer covers its lower part.
    LeftMenu->setGeometry(0, 120, 200, 620);
    buildMenu();

    im1 = ui::loadScaled(QStringLiteral("images/cat.jpg"), 300, 200, ui::Filter::Lanczos3);
    lbl_im1 = look::picture(root, "lbl_im1", im1, 230, 220);
    im2 = ui::loadScaled(QStringLiteral("images/kitten.jpg"), 300, 200, ui::Filter::Lanczos3);
    lbl_im2 = look::picture(root, "lbl_im2", im2, 550, 220);
    im3 = ui::loadScaled(QStringLiteral("images/kitten2.jpg"), 300, 200, ui::Filter::Lanczos3);
    lbl_im3 = look::picture(root, "lbl_im3", im3, 870, 220);

    lbl_footer = new QLabel(kTitle, root);
    lbl_footer->setObjectName(QStringLiteral("lbl_footer"));
    lbl_footer->setFont(timesFont(12));
    look::colour(lbl_footer, kGrey, QStringLiteral("white"));
    lbl_footer->setAlignment(Qt::AlignCenter);
    fitToWindow();
    root->installEventFilter(this);

    update_content();
}

void Kestrova::buildMenu() {
    auto* stack = new QVBoxLayout(LeftMenu);
    stack->setContentsMargins(2, 2, 2, 2);
    stack->setSpacing(0);

    MenuLogo = ui::loadScaled(QStringLiteral("images/menu_im.png"), 200, 120, ui::Filter::Lanczos3);
    lbl_menu_logo = new QLabel(LeftMenu);
    lbl_menu_logo->setObjectName(QStringLiteral("lbl_menu_logo"));
    lbl_menu_logo->setPixmap(MenuLogo);
    lbl_menu_logo->setAlignment(Qt::AlignCenter);
    lbl_menu_logo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lbl_menu_logo->setFixedHeight(MenuLogo.height());
    stack->addWidget(lbl_menu_logo);

    auto* heading = new QLabel(QStringLiteral("Menu"), LeftMenu);
    heading->setObjectName(QStringLiteral("lbl_menu"));
    heading->setFont(timesFont(20));
    look::colour(heading, QStringLiteral("#009688"));
    heading->setAlignment(Qt::AlignCenter);
    stack->addWidget(heading);

    btn_store = menuButton(LeftMenu, "btn_store", QStringLiteral("Store Info"));
    btn_category = menuButton(LeftMenu, "btn_category", QStringLiteral("Category"));
    btn_product = menuButton(LeftMenu, "btn_product", QStringLiteral("Products"));
    btn_sales = menuButton(LeftMenu, "btn_sales", QStringLiteral("Sales"));
    btn_user = menuButton(LeftMenu, "btn_user", QStringLiteral("User"));
    btn_exit = menuButton(LeftMenu, "btn_exit", QStringLiteral("Exit"));
    stack->addStretch();

    connect(btn_store, &QPushButton::clicked, this, &Kestrova::store);
    connect(btn_category, &QPushButton::clicked, this, &Kestrova::category);
    connect(btn_product, &QPushButton::clicked, this, &Kestrova::product);
    connect(btn_sales, &QPushButton::clicked, this, &Kestrova::sales);
    connect(btn_user, &QPushButton::clicked, this, &Kestrova::user);
    connect(btn_exit, &QPushButton::clicked, this, &Kestrova::exit);
}

// Full-width widgets follow the window's width and the footer stays on its bottom edge.
void Kestrova::fitToWindow() {
    const int width = root->width();
    lbl_title->setGeometry(0, 0, width, kBannerHeight);
    lbl_clock->setGeometry(0, kBannerHeight, width, lbl_clock->height());
    const int footerHeight = lbl_footer->sizeHint().height();
    lbl_footer->setGeometry(0, root->height() - footerHeight, width, footerHeight);
}

bool Kestrova::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root && event->type() == QEvent::Resize) fitToWindow();
    return QObject::eventFilter(watched, event);
}

void Kestrova::update_content() {
    const bool ok = ui::guard(root, m_context.dialogs, [&] {
        const platform::LocalTime time = m_context.clock.now();
        lbl_clock->setText(kWelcome + QStringLiteral("\t\tVersion 10\t\t Date: ") +
                           QString::fromStdString(platform::format(time, "%d-%m-%Y")) +
                           QStringLiteral("\t\t Time: ") +
                           QString::fromStdString(platform::format(time, "%H:%M:%S")));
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
