#include <gtest/gtest.h>

#include <QApplication>

#include "ui/activation.h"

// Every test executable runs with a real QApplication on the offscreen platform, its windows
// activated when shown as the program's are.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::activateWindowsWhenShown(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
