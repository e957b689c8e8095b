// The bare side of the start-up figure: a plain Qt window of the login window's size showing the
// login picture at 400x600 where the login window shows it. Linked with Qt alone, so its start maps
// only the libraries a Qt Widgets program needs. Started in the working directory given as its one
// argument, it prints the steady-clock time at which its window was exposed and drawn.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) return 3;
    std::filesystem::current_path(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget root;
    root.resize(1350, 700);
    auto* picture = new QLabel(&root);
    picture->setPixmap(QPixmap(QStringLiteral("images/catlogin.jpg")).scaled(400, 600));
    picture->move(200, 90);
    root.show();
    if (!QTest::qWaitForWindowExposed(&root)) return 1;
    // The picture shown at 400x600, or the start did less than its work.
    if (picture->pixmap().size() != QSize(400, 600)) return 2;
    std::cout << std::chrono::steady_clock::now().time_since_epoch().count() << std::endl;
    return 0;
}
