#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"

namespace journal {

// What the check found for one till.
struct TillCheck {
    std::string till;
    long long records = 0;
    // The first fault, naming its record; empty when the chain is intact.
    std::string fault;

    bool intact() const { return fault.empty(); }
    // "till T: N records, chain intact", or "till T: " and the fault.
    std::string line() const;
};

// Walks every till's chain (or only `till`'s) in seq order and the bill lines its sales cover, and
// reports per till, in order of the till's name, the first fault found: a seq missing or repeated, a
// hash that does not match the record's fields, a prev_hash that is not the hash of the record before, a
// time earlier than the record before, a sale whose bill lines are missing or no longer match their
// digest, a Z number that is not one more than the till's last, a version of the serialization this
// program does not know. It reads under one snapshot (db::Transaction::Snapshot), so the tills can go
// on writing meanwhile. A database without the journal throws db::Error.
std::vector<TillCheck> verify(db::Connection& connection, const std::optional<std::string>& till = {});

}  // namespace journal
