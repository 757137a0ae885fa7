// Resources: the registry of assets by path and type, and the asynchronous requests.
#include "engine/resources/resources.h"

#include <map>
#include <utility>

#include "engine/core/detail/world.h"

namespace engine {

namespace {
// Keeps assets under a path and type, made either at once or on first use. Add stores a finished
// asset or a maker in the registry; Find runs a waiting maker once and then returns the same asset
// until the entry is replaced or cleared. Requests bypass the registry here: Track passes them to
// the world.
struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> asset;
    bool ready = false;
};
using Key = std::pair<std::string, std::type_index>;

std::map<Key, Entry, std::less<>>& Registry() {
    static std::map<Key, Entry, std::less<>> registry;
    return registry;
}
}  // namespace

void Resources::Add(std::string path, std::type_index type,
                    std::function<std::shared_ptr<void>()> make, bool ready) {
    Entry entry;
    if (ready) {
        entry.asset = make();
        entry.ready = true;
    } else {
        entry.make = std::move(make);
    }
    Registry().insert_or_assign(Key(std::move(path), type), std::move(entry));
}

std::shared_ptr<void> Resources::Find(std::string_view path, std::type_index type) {
    auto& registry = Registry();
    auto it = registry.find(Key(std::string(path), type));
    if (it == registry.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.ready) {
        // Mark first: a maker that loads its own path must not recurse for ever.
        entry.ready = true;
        // Moved to a local so the maker stays alive while it runs, even if it replaces its own
        // entry.
        auto make = std::move(entry.make);
        // A null result is kept too, so a maker that failed is not run again.
        entry.asset = make ? make() : nullptr;
    }
    return entry.asset;
}

bool Resources::Has(std::string_view path, std::type_index type) {
    // Also true for an asset that is registered but not yet made.
    return Registry().count(Key(std::string(path), type)) > 0;
}

void Resources::Clear() { Registry().clear(); }

void Resources::Track(std::shared_ptr<AsyncOperation> request) {
    detail::World::Get().Track(std::move(request));
}

}  // namespace engine
