#pragma once

#include <string>

#include "records/table.h"

namespace store {

// The store's record as the screen's fields hold it; `address` is what is to be stored.
struct StoreInfo {
    std::string sid;
    std::string name;
    std::string license;
    std::string address;
};

// The table `storeinfo`, in the grid's columns (store ID, name, licence, address), in the order the
// rows were added; the store ID is found as the whole text, so the ID typed and the one copied from
// the grid find the same row. No row is added or deleted here.
class Store : public records::Table {
  public:
    Store(const db::Settings& database, db::WaitHook wait);

    // The name, licence and address of the stores with the ID: Missing without an ID, NotFound when
    // none has it.
    records::Outcome update(const StoreInfo& info) const;
    // The first store with the ID: NoText without an ID, NoRows when none has it.
    records::Search find(const std::string& sid) const;
};

}  // namespace store
