#include "work/job.h"

#include <algorithm>

namespace work {

QThreadPool& pool() {
    static QThreadPool* const instance = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        return threads;
    }();
    return *instance;
}

}  // namespace work
