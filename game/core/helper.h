// Small shared utilities: text reversal for the big-number digit routines, the minutes-and-seconds
// countdown text of the boosts and the store, and a constant-time list removal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Helper {
  public:
    // The characters of str in reverse order. A multi-byte UTF-8 character keeps its bytes in
    // order, so reversing Chinese text gives readable text again.
    static std::string Reverse(std::string_view str);
    // A null text reverses to the empty text.
    static std::string Reverse(const char* str);

    // Countdown text "mm:ss" of a duration in milliseconds. Minutes are not capped at 59 and
    // hours are not shown, so 6000000 gives "100:00". A negative duration (a countdown that
    // overshot within its last frame) shows as "00:00".
    static std::string GetDateByMillisecond(int _millisecond);

    // Removes the element at idx without shifting the rest: the last element moves into idx.
    // Answers true when another element now stands at idx, so a caller walking the list looks at
    // idx again; false when idx was the last index. The order of the list is not kept. An index
    // outside the list changes nothing and answers false.
    template <typename T>
    static bool SwapRemoveAt(std::vector<T>& list, int idx) {
        if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) return false;
        const std::size_t i = static_cast<std::size_t>(idx);
        if (i + 1 == list.size()) {
            list.pop_back();
            return false;
        }
        list[i] = std::move(list.back());
        list.pop_back();
        return true;
    }
};
