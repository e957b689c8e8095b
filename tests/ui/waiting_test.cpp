#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <atomic>
#include <thread>

#include "support/workdir.h"
#include "ui/connected.h"

namespace {

// Another connection holds the write lock for `time`; `locked` says when it has it.
std::thread holdWriteLock(const support::WorkDir& dir, std::chrono::milliseconds time,
                          std::atomic<bool>& locked) {
    return std::thread([&dir, time, &locked] {
        auto other = dir.connect();
        db::Transaction transaction(other);
        other.execute("update storeinfo set store_name = ?", {std::string("held")});
        locked = true;
        std::this_thread::sleep_for(time);
        transaction.commit();
    });
}

TEST(Waiting, WindowsKeepTickingAndStayOpenWhileAnActionWaitsForALock) {
    support::WorkDir dir;
    ui::ScriptedContext seams;
    seams.database = dir.settings();
    QWidget window;
    window.show();
    std::atomic<bool> locked = false;
    std::thread holder = holdWriteLock(dir, std::chrono::milliseconds(1500), locked);
    while (!locked) std::this_thread::yield();

    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(100);
    QTimer::singleShot(300, &window, [&] { window.close(); });

    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(ui::connectedAction(&window, dir.context(seams), [&](db::Connection& connection) {
        connection.execute("update storeinfo set store_name = ?", {std::string("mine")});
        done = true;
    }));
    const auto waited = std::chrono::steady_clock::now() - start;
    holder.join();
    EXPECT_TRUE(done);
    EXPECT_GE(waited, std::chrono::milliseconds(1000)) << "the action waited for the lock";
    EXPECT_GE(ticks, 8) << "the clock went on while the action waited";
    EXPECT_TRUE(window.isVisible()) << "a close request during the wait is turned away";
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    EXPECT_EQ((*dir.connect().fetchFirst("select store_name from storeinfo"))[0].text, "mine");
    EXPECT_TRUE(window.close()) << "and closing works again afterwards";
}

}  // namespace
