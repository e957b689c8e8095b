#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// One way to run long work (a search, an export, a print job) off the GUI thread: the job runs on a
// bounded pool through Qt Concurrent, and its batches, progress, result and failure come back to its owner's
// thread as queued calls, so nothing waits for a worker. A cancelled or destroyed job calls back no
// more; its worker sees the cancel at its next report, and through an interrupt hook it set, at once.
namespace work {

// The pool long work runs on: a fixed number of threads, so a burst of jobs queues rather than
// adding threads. The program waits for its jobs when it ends.
QThreadPool& pool();

namespace detail {

// Shared by a job's worker and its owner; everything below `mutex` is guarded by it.
template <class Batch, class Result>
struct Channel {
    std::mutex mutex;
    std::condition_variable room;
    QPointer<QObject> context;  // cleared when the job is cancelled or goes
    std::function<void()> deliver;
    std::function<void()> interrupt;
    bool stop = false;
    std::size_t limit = 4;
    std::deque<Batch> batches;
    std::optional<Result> result;
    std::optional<std::string> failure;

    // Called with `mutex` held.
    void wake() {
        if (context) QMetaObject::invokeMethod(context.data(), deliver, Qt::QueuedConnection);
    }
};

}  // namespace detail

// What the job's body is given on its worker.
template <class Batch, class Result>
class Reporter {
  public:
    Reporter(std::shared_ptr<detail::Channel<Batch, Result>> channel, QPromise<void>& promise)
        : m_channel(std::move(channel)), m_promise(promise) {}

    // Hands a batch to the owner, waiting while it has not taken the earlier ones, so a slow owner
    // holds the worker back instead of letting batches pile up; false once the job is cancelled.
    bool hand(Batch batch) {
        std::unique_lock lock(m_channel->mutex);
        m_channel->room.wait(lock,
                             [&] { return m_channel->stop || m_channel->batches.size() < m_channel->limit; });
        if (m_channel->stop) return false;
        m_channel->batches.push_back(std::move(batch));
        if (m_channel->batches.size() == 1) m_channel->wake();
        return true;
    }
    // Progress as a count of `maximum`; the count that reaches the maximum always comes through,
    // the others at most a few times a second.
    void range(std::int64_t maximum) { m_promise.setProgressRange(0, static_cast<int>(maximum)); }
    void progress(std::int64_t done) { m_promise.setProgressValue(static_cast<int>(done)); }
    bool cancelled() const { return m_promise.isCanceled(); }
    // Called from the owner's thread when the job is cancelled, while the body runs: for a wait the
    // body cannot look up from, such as one long database step. Cleared with an empty function.
    void onCancel(std::function<void()> interrupt) {
        std::lock_guard lock(m_channel->mutex);
        m_channel->interrupt = std::move(interrupt);
        if (m_channel->stop && m_channel->interrupt) m_channel->interrupt();
    }

  private:
    std::shared_ptr<detail::Channel<Batch, Result>> m_channel;
    QPromise<void>& m_promise;
};

// A job whose body makes batches of `Batch` and ends with a `Result`, or throws: its message is the
// failure. The callbacks run on the owner's thread, batches first, in the order handed, and then
// exactly one of `done` and `failed`; none of them runs after cancel().
template <class Batch, class Result>
class Job {
  public:
    struct Handlers {
        std::function<void(Batch)> batch;
        std::function<void(std::int64_t)> progress;
        std::function<void(Result)> done;
        std::function<void(const std::string&)> failed;
    };
    using Body = std::function<Result(Reporter<Batch, Result>&)>;

    // `threads` is the pool the body runs on: work::pool(), or one of a job's own (printing keeps one
    // of a single thread, so its jobs run one after another in the order started).
    Job(QObject* owner, Handlers handlers, QThreadPool& threads = pool())
        : m_owner(owner), m_handlers(std::move(handlers)), m_threads(threads) {}
    ~Job() { cancel(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Starts `body` (cancelling a running one): at most `pending` batches wait for the owner.
    void start(Body body, std::size_t pending = 4) {
        cancel();
        auto channel = std::make_shared<Channel>();
        channel->limit = pending;
        m_channel = channel;
        m_watcher = new QFutureWatcher<void>(m_owner);
        channel->context = m_watcher;
        m_token = std::make_shared<char>();
        // A call already on its way when the job ends finds the token gone and touches nothing.
        channel->deliver = [this, token = std::weak_ptr<char>(m_token)] {
            if (!token.expired()) deliver();
        };
        QObject::connect(m_watcher, &QFutureWatcher<void>::progressValueChanged, m_watcher,
                         [this](int value) {
                             if (m_handlers.progress) m_handlers.progress(value);
                         });
        QObject::connect(m_watcher, &QFutureWatcher<void>::finished, m_watcher, [this] { finish(); });
        m_watcher->setFuture(
            QtConcurrent::run(&m_threads, [channel, body = std::move(body)](QPromise<void>& promise) {
                Reporter<Batch, Result> reporter(channel, promise);
                std::optional<Result> result;
                std::optional<std::string> failure;
                try {
                    result = body(reporter);
                } catch (const std::exception& error) {
                    failure = error.what();
                } catch (...) {
                    failure = "unknown failure";
                }
                std::lock_guard lock(channel->mutex);
                channel->interrupt = nullptr;
                channel->result = std::move(result);
                channel->failure = std::move(failure);
            }));
    }

    // Stops the job: no callback follows, and the worker is told at once.
    void cancel() {
        if (!m_watcher) return;
        {
            std::lock_guard lock(m_channel->mutex);
            m_channel->stop = true;
            m_channel->context = nullptr;
            m_channel->batches.clear();
            m_channel->room.notify_all();
            if (m_channel->interrupt) m_channel->interrupt();
        }
        m_watcher->disconnect();
        m_watcher->future().cancel();
        m_watcher->deleteLater();
        m_watcher = nullptr;
        m_channel.reset();
        m_token.reset();
    }
    bool running() const { return m_watcher != nullptr; }

  private:
    using Channel = detail::Channel<Batch, Result>;

    // Hands the waiting batches to the owner; false when a callback cancelled, restarted or
    // destroyed the job (its token then expired), after which nothing of it is touched.
    bool deliver() {
        std::deque<Batch> batches;
        {
            std::lock_guard lock(m_channel->mutex);
            batches.swap(m_channel->batches);
            m_channel->room.notify_all();
        }
        const std::weak_ptr<char> alive = m_token;
        const auto handler = m_handlers.batch;
        for (Batch& batch : batches) {
            if (handler) handler(std::move(batch));
            if (alive.expired()) return false;
        }
        return true;
    }

    void finish() {
        if (!deliver()) return;
        std::optional<Result> result;
        std::optional<std::string> failure;
        {
            std::lock_guard lock(m_channel->mutex);
            result = std::move(m_channel->result);
            failure = std::move(m_channel->failure);
        }
        m_watcher->deleteLater();
        m_watcher = nullptr;
        m_channel.reset();
        m_token.reset();
        // The callback may destroy this job: it runs from a copy, and nothing follows it.
        const Handlers handlers = m_handlers;
        if (failure) {
            if (handlers.failed) handlers.failed(*failure);
        } else if (result && handlers.done) {
            handlers.done(std::move(*result));
        }
    }

    QObject* m_owner;
    Handlers m_handlers;
    QThreadPool& m_threads;
    std::shared_ptr<Channel> m_channel;
    std::shared_ptr<char> m_token;
    QFutureWatcher<void>* m_watcher = nullptr;
};

}  // namespace work
