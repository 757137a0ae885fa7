// Random: the one engine-wide random generator, seedable so that tests repeat themselves.
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    // The seed a fresh program's generator starts from (std::mt19937's default); a reset of the
    // engine takes the generator back to it.
    static constexpr std::uint32_t kFreshSeed = 5489u;

    static void InitState(std::uint32_t seed);
    // A whole number from a up to, but not including, b. With b == a the answer is a; with b < a
    // it lies in (b, a].
    static int Range(int a, int b);
    // A number from a to b, both ends included.
    static float Range(float a, float b);
    // A number from 0 to 1, both ends included.
    static float value();
};

}  // namespace engine
