// Random: one seedable generator; integer ranges exclude the upper end, float ranges include both.
#include "engine/time/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Random;

TEST(Random, SeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0.0f, 100.0f));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, RangesAndTheirEnds) {
    Random::InitState(7);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) ints.insert(Random::Range(3, 11));
    EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10})) << "the upper end is excluded";
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(-150, 150);
        EXPECT_GE(v, -150);
        EXPECT_LT(v, 150);
        float f = Random::Range(0.68f, 1.0f);
        EXPECT_GE(f, 0.68f);
        EXPECT_LE(f, 1.0f);
        float u = Random::value();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
    // Both ends of a float range can come out: a range this narrow hits them often.
    std::set<float> ends;
    for (int i = 0; i < 5000; ++i) ends.insert(Random::Range(2.0f, 2.0000002f));
    EXPECT_TRUE(ends.count(2.0f));
    EXPECT_TRUE(ends.count(2.0000002f));
}
