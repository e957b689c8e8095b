#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <chrono>
#include <cstdio>

#include "ui/activation.h"
#include "work/job.h"

namespace {

// The threads of every QThreadPool in this process that are still there: Qt names each one so.
int pooledThreads() {
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task) + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") ++count;
    }
    return count;
}

// A pool that has waited for its threads has only seen each one finish its work: the thread still
// has to end, and only at its very end does it release its Qt thread data, through a thread-local
// key. Qt Core deletes that key among its static destructors, so a thread that a busy machine holds
// back past that point never releases its data, and the leak check at exit reports it (152 bytes,
// allocated in QtCore). Waiting here until every pooled thread is gone lets each end first.
void awaitPooledThreadsEnded() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pooledThreads() > 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "%d pooled threads are still running at exit\n", pooledThreads());
            return;
        }
        QThread::msleep(2);
    }
}

}  // namespace

// Every test executable runs with a real QApplication on the offscreen platform, its windows
// activated when shown as the program's are.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);
        ui::activateWindowsWhenShown(app);
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        // The long-work pool would end its threads only among the static destructors; the
        // application's end stops those of Qt's global pool, which draws in parallel.
        work::pool().waitForDone();
    }
    awaitPooledThreadsEnded();
    return result;
}
