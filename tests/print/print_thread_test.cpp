// The printing thread: kept from one job to the next, scheduled as background work, and the work it
// starts beside a printout scheduled as the rest of the program's.

#include <gtest/gtest.h>
#include <sched.h>

#include <chrono>
#include <future>
#include <thread>

#include "receipt/job.h"
#include "work/job.h"

namespace {

using namespace std::chrono_literals;

TEST(PrintingThread, IsKeptAfterAWaitRunsAsBackgroundAndStartsWorkBesideAsNormal) {
    std::thread::id first;
    std::thread::id second;
    int policy = -1;
    print::runOffThread(nullptr,
                        [&] {
                            first = std::this_thread::get_id();
                            policy = sched_getscheduler(0);
                        },
                        {});
    print::waitForJobs();
    // The pool of long work has no thread left now, so the printing thread makes the one it starts.
    work::pool().waitForDone();
    std::promise<int> beside;
    std::future<int> besidePolicy = beside.get_future();
    print::runOffThread(nullptr,
                        [&] {
                            second = std::this_thread::get_id();
                            print::startBeside([&beside] { beside.set_value(sched_getscheduler(0)); });
                        },
                        {});
    print::waitForJobs();

    EXPECT_EQ(first, second);
    EXPECT_EQ(policy, SCHED_BATCH);
    ASSERT_EQ(besidePolicy.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(besidePolicy.get(), SCHED_OTHER);
}

}  // namespace
