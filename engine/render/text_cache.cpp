// TextCache: an LRU list of rasterised runs with a byte budget.
#include "engine/render/text_cache.h"

#include <functional>

#include "engine/render/font_library.h"
#include "engine/render/texture2d.h"

namespace engine {

// Finds a run through index_, whose iterators point into entries_, the list that holds the runs in
// order of use. Get moves a hit to the front, or rasterises a miss, adds it there and evicts from
// the back; Measure reads without reordering or storing. The list, the index and bytes_ must
// change together.
TextCache::TextCache(FontLibrary& fonts, std::size_t maxBytes)
    : fonts_(fonts), maxBytes_(maxBytes) {}

TextCache& TextCache::Shared() {
    static TextCache cache(FontLibrary::Shared());
    return cache;
}

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>()(k.text) ^ (static_cast<std::size_t>(k.size) * 1000003u) ^
           (k.bold ? 0x9E3779B9u : 0u);
}

// Runs set with an earlier font generation are dropped before either lookup, so their pictures and
// sizes are not reused.
void TextCache::CheckFonts() {
    if (fontGeneration_ != fonts_.generation()) {
        Clear();
        fontGeneration_ = fonts_.generation();
    }
}

void TextCache::Clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

std::shared_ptr<Texture2D> TextCache::Get(std::string_view text, const TextStyle& style) {
    CheckFonts();
    if (text.empty()) return nullptr;
    Key key{std::string(text), style.size, style.bold};
    auto it = index_.find(key);
    if (it != index_.end()) {
        // splice relinks the node without copying it, so the iterator kept in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture;
    }
    Entry entry{key, fonts_.Rasterize(text, style), fonts_.Measure(text, style), 0};
    ++rasterizeCount_;
    // The key is held twice: in the entry and in the index.
    entry.bytes = sizeof(Entry) + 2 * key.text.capacity();
    // A run of 100 by 20 adds 8000 bytes here. A null texture adds none but is still stored, so a
    // repeat is a hit.
    if (entry.texture)
        entry.bytes += sizeof(Color32) * static_cast<std::size_t>(entry.texture->width()) *
                       static_cast<std::size_t>(entry.texture->height());
    bytes_ += entry.bytes;
    entries_.push_front(std::move(entry));
    index_[key] = entries_.begin();
    auto texture = entries_.front().texture;
    Evict();
    return texture;
}

TextMetrics TextCache::Measure(std::string_view text, const TextStyle& style) {
    CheckFonts();
    auto it = index_.find(Key{std::string(text), style.size, style.bold});
    if (it != index_.end()) return it->second->metrics;
    return fonts_.Measure(text, style);
}

void TextCache::Evict() {
    // The newest run always stays, even when it alone is over the budget.
    while (entries_.size() > 1 && bytes_ > maxBytes_) {
        Entry& last = entries_.back();
        bytes_ -= last.bytes;
        // last refers into the list node, so its size and key must be used before pop_back
        // destroys it.
        index_.erase(last.key);
        entries_.pop_back();
    }
}

}  // namespace engine
