#pragma once

#include "records/table.h"

namespace category {

// A category as the screen's fields hold it.
struct Category {
    std::string code;
    std::string name;
    std::string status;
};

// The table `category`, in the grid's columns: id, code, name, status.
class Store : public records::Table {
  public:
    Store(const db::Settings& database, db::WaitHook wait);

    // Missing without a code or a name, Duplicate when a category has the code already.
    records::Outcome add(const Category& category) const;
    // The name and status of the category with the code: Missing without a code or a name, NotFound
    // when none has it (deleted in another window since it was picked, say).
    records::Outcome update(const Category& category) const;
};

}  // namespace category
