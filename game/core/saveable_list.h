// A growable list that knows how to write itself to the player's save: changing it writes
// nothing, and Save() hands the whole list to the action it was built with.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <typename T>
class SaveableList : public std::vector<T> {
  public:
    using SaveFunc = std::function<void(const SaveableList<T>&)>;

    explicit SaveableList(SaveFunc saveFunc) : _saveFunc(std::move(saveFunc)) {}

    // Writes the list as it stands now. Callers change elements in place and then call this.
    void Save() const {
        if (_saveFunc) _saveFunc(*this);
    }

  private:
    SaveFunc _saveFunc;
};
