#include "sales/line_search.h"

#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "num/number.h"
#include "platform/catch_all.h"

namespace sales {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 7;
constexpr int kQty = 4;
constexpr int kAmount = 5;
// The first lines are handed over at once, later ones in batches of up to kBatchRows or every
// kBatchTime; at most kPending batches wait for the GUI thread, so a grid that is slow to take them
// holds the worker back instead of letting rows pile up.
constexpr int kFirstRows = 256;
constexpr int kBatchRows = 4096;
constexpr auto kFirstTime = std::chrono::milliseconds(10);
constexpr auto kBatchTime = std::chrono::milliseconds(50);
constexpr std::size_t kPending = 4;

// Joins texts by appending: GCC 12 warns falsely (-Wrestrict) about "literal" + std::string at -O3.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

// The value of `column` read as a number, or nothing; `query` stands on the line. A value the
// database holds as a number is used unchanged.
std::optional<double> lineNumber(const db::Query& query, int column) {
    const db::Value::Kind kind = query.kind(column);
    if (kind == db::Value::Kind::Integer || kind == db::Value::Kind::Real) return query.real(column);
    return num::read(query.text(column));
}

[[noreturn]] void notANumber(const db::Query& query, int column, const char* name) {
    const std::string value =
        query.isNull(column) ? std::string("NULL") : join({"'", query.text(column), "'"});
    throw std::runtime_error(
        join({name, " of the line with id ", query.text(0), " is not a number: ", value}));
}

}  // namespace

// Shared by the worker and the GUI thread's LineSearch; `owner` is cleared when that goes.
struct LineSearch::State {
    std::mutex mutex;
    std::condition_variable room;
    LineSearch* owner = nullptr;
    bool stop = false;
    std::deque<table::TextTable> batches;
    std::optional<SearchEnd> end;

    // Called with `mutex` held.
    void wakeOwner() {
        if (owner) QMetaObject::invokeMethod(owner, &LineSearch::deliver, Qt::QueuedConnection);
    }
    // Hands a batch over, once there is room; false when the search was stopped.
    bool handOver(table::TextTable& batch) {
        std::unique_lock lock(mutex);
        room.wait(lock, [&] { return stop || batches.size() < kPending; });
        if (stop) return false;
        batches.push_back(std::move(batch));
        batch = table::TextTable(kColumns);
        if (batches.size() == 1) wakeOwner();
        return true;
    }
    bool stopped() {
        std::lock_guard lock(mutex);
        return stop;
    }
};

LineSearch::LineSearch(QObject* parent, Rows rows, End end)
    : QObject(parent), m_rows(std::move(rows)), m_end(std::move(end)) {}

LineSearch::~LineSearch() { cancel(); }

void LineSearch::cancel() {
    m_running = false;
    if (!m_state) return;
    std::lock_guard lock(m_state->mutex);
    m_state->owner = nullptr;
    m_state->stop = true;
    m_state->batches.clear();
    m_state->room.notify_all();
}

void LineSearch::start(const db::Settings& database, db::Sql sql, db::Params params) {
    cancel();
    m_state = std::make_shared<State>();
    m_state->owner = this;
    m_running = true;
    auto work = [state = m_state, database, sql = std::move(sql), params = std::move(params)] {
        SearchEnd end;
        table::TextTable batch(kColumns);
        const bool done = platform::catchAll(
            [&] {
                db::Connection connection(database);
                db::Query query(connection, sql, params);
                int limit = kFirstRows;
                Clock::duration wait = kFirstTime;
                Clock::time_point last = Clock::now();
                while (query.step()) {
                    end.anyLine = true;
                    const std::optional<double> qty = lineNumber(query, kQty);
                    const std::optional<double> amount = lineNumber(query, kAmount);
                    if (!qty || !amount) {
                        // The lines before the one that cannot be totalled reach the grid first.
                        if (!state->handOver(batch)) return;
                        notANumber(query, qty ? kAmount : kQty, qty ? "bill_amount" : "bill_qty");
                    }
                    end.qty += *qty;
                    end.amount += *amount;
                    ++end.lines;
                    table::addRow(batch, query);
                    if (batch.rows() < limit && (batch.rows() % 64 != 0 || Clock::now() - last < wait))
                        continue;
                    if (!state->handOver(batch)) return;
                    limit = kBatchRows;
                    wait = kBatchTime;
                    last = Clock::now();
                }
                if (batch.rows() > 0) state->handOver(batch);
            },
            [&](const std::exception& failure) { end.failure = failure.what(); });
        // Lines read before a failure of the engine reach the grid as well.
        if (!done && batch.rows() > 0) state->handOver(batch);
        std::lock_guard lock(state->mutex);
        if (state->stop) return;
        state->end = std::move(end);
        state->wakeOwner();
    };
    // A search stopped while the engine works on a long step ends only after it, so a pool kept
    // busy by such searches makes room for one more rather than queueing the new search.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool->tryStart(work)) {
        pool->setMaxThreadCount(pool->maxThreadCount() + 1);
        pool->start(std::move(work));
    }
}

void LineSearch::deliver() {
    std::deque<table::TextTable> batches;
    std::optional<SearchEnd> end;
    {
        std::lock_guard lock(m_state->mutex);
        batches.swap(m_state->batches);
        end = std::move(m_state->end);
        m_state->end.reset();
        m_state->room.notify_all();
    }
    // A callback may cancel this search, or destroy it, which cancels it first.
    auto state = m_state;
    for (table::TextTable& rows : batches) {
        m_rows(std::move(rows));
        if (state->stopped()) return;
    }
    if (end) {
        m_running = false;
        m_end(*end);
    }
}

}  // namespace sales
