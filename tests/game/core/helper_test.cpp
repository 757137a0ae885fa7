// Helper: the countdown text, text reversal (also of multi-byte text) and the swap removal with
// the walk that its callers use.
#include "game/core/helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Helper, GetDateByMillisecondShowsMinutesAndSeconds) {
    struct Case {
        int ms;
        const char* text;
    };
    // Milliseconds are cut down to whole seconds, not rounded: 9999 shows 00:09. Minutes do not
    // roll over into hours, so 6000000 shows 100:00, and negative times show 00:00. The largest
    // int is 2147483 whole seconds, which is 35791 minutes and 23 seconds.
    const Case cases[] = {
        {0, "00:00"},      {999, "00:00"},    {9999, "00:09"},          {10000, "00:10"},
        {59999, "00:59"},  {60000, "01:00"},  {65000, "01:05"},         {300000, "05:00"},
        {599999, "09:59"}, {600000, "10:00"}, {754000, "12:34"},        {6000000, "100:00"},
        {-1, "00:00"},     {-61000, "00:00"}, {2147483647, "35791:23"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::GetDateByMillisecond(c.ms), c.text) << c.ms;
    }
}

TEST(Helper, ReverseKeepsCharactersWhole) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A null pointer answers an empty text. The literals with \x escapes are split in two because
    // a hex escape takes in as many hex digits as follow it: written in one piece, "\xA9a" would
    // be read as a single escape.
    const Case cases[] = {
        {nullptr, ""},
        {"", ""},
        {"1", "1"},
        {"123", "321"},
        {"1000000", "0000001"},
        {"枪械1", "1械枪"},
        {"a\xC3\xA9z",
         "z\xC3\xA9"
         "a"},
        // A broken sequence is reversed byte by byte rather than dropped.
        {"a\xE6\x9Ez",
         "z\x9E\xE6"
         "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::Reverse(c.in), c.out) << (c.in ? c.in : "null");
    }
    EXPECT_EQ(Helper::Reverse(std::string("9870")), "0789");
}

TEST(Helper, SwapRemoveAtMovesTheLastElementIn) {
    struct Case {
        int idx;
        std::vector<char> after;
        // True only when another element was moved into idx, so that a walking caller knows there
        // is a new element to look at there.
        bool answer;
    };
    // False does not mean that nothing was removed. Index 2 is the last element: it goes, but
    // nothing takes its place. Indexes 3 and -1 are outside the list and leave it as it was.
    const Case cases[] = {
        {0, {'c', 'b'}, true},       {1, {'a', 'c'}, true},        {2, {'a', 'b'}, false},
        {3, {'a', 'b', 'c'}, false}, {-1, {'a', 'b', 'c'}, false},
    };
    for (const Case& c : cases) {
        std::vector<char> list = {'a', 'b', 'c'};
        EXPECT_EQ(Helper::SwapRemoveAt(list, c.idx), c.answer) << c.idx;
        EXPECT_EQ(list, c.after) << c.idx;
    }
    std::vector<int> single = {5};
    // The sole element is also the last one, so the answer is false although the list is now
    // empty. The second call finds index 0 out of range and does nothing.
    EXPECT_FALSE(Helper::SwapRemoveAt(single, 0));
    EXPECT_TRUE(single.empty());
    EXPECT_FALSE(Helper::SwapRemoveAt(single, 0));
}

TEST(Helper, SwapRemoveAtSupportsRemovingWhileWalking) {
    // The callers' walk: on true the same index is looked at again.
    std::vector<int> list = {2, 1, 4, 6, 3, 8};
    int i = 0;
    while (i < static_cast<int>(list.size())) {
        if (list[static_cast<std::size_t>(i)] % 2 == 0) {
            // The walk runs {2,1,4,6,3,8}, {8,1,4,6,3}, {3,1,4,6}, {3,1,6}, {3,1}. The 8 moved
            // into index 0 is even as well, and stepping on after the first removal would have
            // skipped it. When the final 6 goes, the answer is false and the walk moves past the
            // end.
            if (Helper::SwapRemoveAt(list, i)) continue;
        }
        ++i;
    }
    EXPECT_EQ(list, (std::vector<int>{3, 1}));
}
