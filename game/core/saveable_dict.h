// A key-to-value map that writes itself to the player's save on Save(). Entries keep the order in
// which their keys were first added, because the saved text lists them in that order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <typename TKey, typename TValue>
class SaveableDict {
  public:
    using Entry = std::pair<TKey, TValue>;
    using SaveFunc = std::function<void(const SaveableDict<TKey, TValue>&)>;

    explicit SaveableDict(SaveFunc saveFunc) : _saveFunc(std::move(saveFunc)) {}

    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

    // The value under key, or nullptr when the key is absent. The pointer lives until the next
    // addition.
    const TValue* Find(const TKey& key) const {
        for (const Entry& e : _entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }

    // Adds a new key at the end; a key already present keeps its value and answers false.
    bool Add(const TKey& key, const TValue& value) {
        if (ContainsKey(key)) return false;
        _entries.emplace_back(key, value);
        return true;
    }

    // The value under key, added at the end with a default value when absent.
    TValue& operator[](const TKey& key) {
        if (TValue* v = Find(key)) return *v;
        _entries.emplace_back(key, TValue{});
        return _entries.back().second;
    }

    int Count() const { return static_cast<int>(_entries.size()); }

    // Entries in the order their keys were first added.
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // Writes the map as it stands now.
    void Save() const {
        if (_saveFunc) _saveFunc(*this);
    }

  private:
    // The game keeps a few dozen entries at most, so a plain list searched in order is enough and
    // keeps the insertion order for free.
    std::vector<Entry> _entries;
    SaveFunc _saveFunc;
};
