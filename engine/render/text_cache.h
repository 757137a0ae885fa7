// TextCache: rasterised runs of text, made once per (text, size, bold) and reused until evicted.
// The least recently used runs go first once the cache holds more bytes than its budget, so what
// it holds stays flat however many different texts a long session shows. Colour is not part of
// the key: runs are white and tinted when drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text_style.h"

namespace engine {

class FontLibrary;
class Texture2D;

class TextCache {
  public:
    // The budget counts the pixels of each run (4 bytes each) and its key text. A device that drew
    // a run holds one more copy of its pixels until the run is evicted, so the program spends up
    // to about twice the budget on text. The main screen shows some 25 runs in about 0.6 MiB and
    // a panel over it as many again; 3 MiB holds that twice over, and fills within minutes of
    // play, after which what text costs stays flat.
    static constexpr std::size_t kDefaultMaxBytes = 3u * 1024u * 1024u;

    explicit TextCache(FontLibrary& fonts, std::size_t maxBytes = kDefaultMaxBytes);

    // The program's cache, on the shared fonts.
    static TextCache& Shared();

    // The rasterised run; null for empty text or without fonts.
    std::shared_ptr<Texture2D> Get(std::string_view text, const TextStyle& style);
    // Size of the run, from the cache when it holds the run.
    TextMetrics Measure(std::string_view text, const TextStyle& style);

    // How many runs were rasterised since the cache was made.
    std::uint64_t rasterizeCount() const { return rasterizeCount_; }
    std::size_t size() const { return entries_.size(); }
    // What the held runs count against the budget.
    std::size_t bytes() const { return bytes_; }
    void Clear();

  private:
    struct Key {
        std::string text;
        int size;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<Texture2D> texture;
        TextMetrics metrics;
        std::size_t bytes;
    };

    void CheckFonts();
    void Evict();

    FontLibrary& fonts_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::uint64_t rasterizeCount_ = 0;
    std::uint64_t fontGeneration_ = 0;
    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
