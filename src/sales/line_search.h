#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "db/connection.h"
#include "db/sql.h"
#include "table/text_table.h"

namespace sales {

// How a search of bill lines ended.
struct SearchEnd {
    bool anyLine = false;  // a line came back, also when it was the one that failed
    std::int64_t lines = 0;
    double qty = 0.0;  // the sums in the order the lines came, when it did not fail
    double amount = 0.0;
    std::optional<std::string> failure;  // the guard's message
};

// One search of bill lines on a thread of Qt's global pool (which the application waits for when
// it ends), with a connection of its own for the search's length. Its rows come back to the GUI
// thread in batches, in the order read, through queued calls to this object, so they end with it:
// once it is destroyed, neither its callbacks nor anything of its owner is touched again, and the
// worker stops at the next line it reads.
//
// Each line's bill_qty and bill_amount (columns 4 and 5) are read as numbers and summed; a line
// where one cannot be read ends the search with a failure naming it, after the lines before it.
class LineSearch : public QObject {
    Q_OBJECT
  public:
    using Rows = std::function<void(table::TextTable rows)>;
    using End = std::function<void(const SearchEnd& end)>;

    LineSearch(QObject* parent, Rows rows, End end);
    ~LineSearch() override;

    void start(const db::Settings& database, db::Sql sql, db::Params params);
    // Stops the worker; no callback follows.
    void cancel();
    bool running() const { return m_running; }

  private:
    struct State;
    void deliver();

    Rows m_rows;
    End m_end;
    std::shared_ptr<State> m_state;
    bool m_running = false;
};

}  // namespace sales
