#include "work/job.h"

#include <algorithm>

namespace work {

QThreadPool& pool() {
    // Destroyed as the program ends, which waits for the jobs still running: a cancelled export
    // removes its temporary file before the process goes.
    static QThreadPool instance;
    static const bool sized = [] {
        instance.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        return true;
    }();
    (void)sized;
    return instance;
}

}  // namespace work
