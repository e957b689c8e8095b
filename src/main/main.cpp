#include <QApplication>
#include <QWidget>
#include <iostream>

#include "main/login.h"
#include "ui/dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::QtDialogs dialogs;
    QWidget root;
    try {
        Login_System login(&root, dialogs);
        root.show();
        return app.exec();
    } catch (const std::exception& failure) {
        std::cerr << "Start-up failed: " << failure.what() << std::endl;
        return 1;
    }
}
