// Text reversal and countdown formatting of Helper.
#include "game/core/helper.h"

namespace {

// Length of the UTF-8 sequence that starts with byte b; stray continuation bytes and malformed
// lead bytes count as one character so that every byte is kept.
std::size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b <= 0xF7) return 4;
    if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Two digits, padded with a leading zero below 10.
std::string TwoDigits(int value) {
    if (value == 0) return "00";
    if (value <= 9) return "0" + std::to_string(value);
    return std::to_string(value);
}

}  // namespace

std::string Helper::Reverse(std::string_view str) {
    std::string result(str.size(), '\0');
    std::size_t i = 0;
    std::size_t out = str.size();
    while (i < str.size()) {
        std::size_t len = SequenceLength(static_cast<unsigned char>(str[i]));
        // A truncated or broken sequence is not moved as a unit.
        std::size_t valid = 1;
        while (valid < len && i + valid < str.size() &&
               IsContinuation(static_cast<unsigned char>(str[i + valid]))) {
            ++valid;
        }
        if (valid != len) len = 1;
        out -= len;
        result.replace(out, len, str.substr(i, len));
        i += len;
    }
    return result;
}

std::string Helper::Reverse(const char* str) {
    if (str == nullptr) return std::string();
    return Reverse(std::string_view(str));
}

std::string Helper::GetDateByMillisecond(int _millisecond) {
    const int s = _millisecond > 0 ? _millisecond / 1000 : 0;
    // Below 600 s the minutes are a single digit, so both parts take the same padding.
    return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}
