// One read-only game-data table: rows keyed by their first column, kept in ascending key order,
// so walking the table, insertion order and key order are the same thing.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/log/debug.h"

template <typename Row>
class DataTable {
  public:
    using Rows = std::map<int, Row>;

    explicit DataTable(std::string name) : name_(std::move(name)) {}

    // The table's own name, as the error messages quote it.
    const std::string& Name() const { return name_; }

    // A copy of the row under key. A key the table lacks is a content or save error: it is
    // logged ("<table>: no row with key <key>") and the answer is an empty row (every number 0,
    // every text "", which an amount parse reads as zero), so a caller never crashes on it. Callers
    // that must tell a missing row apart test ContainsKey first.
    Row Get(int key) const {
        auto it = rows_.find(key);
        if (it == rows_.end()) {
            engine::Debug::LogError(name_ + ": no row with key " + std::to_string(key));
            return Row{};
        }
        return it->second;
    }

    bool ContainsKey(int key) const { return rows_.count(key) != 0; }
    int Count() const { return static_cast<int>(rows_.size()); }

    // (key, row) pairs in ascending key order: for (const auto& [key, row] : table).
    typename Rows::const_iterator begin() const { return rows_.begin(); }
    typename Rows::const_iterator end() const { return rows_.end(); }

    // The pair with the highest key. An empty table logs an error and answers (0, empty row).
    std::pair<int, Row> Last() const {
        if (rows_.empty()) {
            engine::Debug::LogError(name_ + ": the table has no rows");
            return {0, Row{}};
        }
        return *rows_.rbegin();
    }

    // Used by the table builder only (the tables are handed out const). A second row under a key
    // already present is refused with an error, so the first one stays.
    bool Add(int key, Row row) {
        if (!rows_.emplace(key, std::move(row)).second) {
            engine::Debug::LogError(name_ + ": duplicate key " + std::to_string(key));
            return false;
        }
        return true;
    }

  private:
    std::string name_;
    Rows rows_;
};
