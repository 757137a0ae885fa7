// The engine-wide generator: a Mersenne twister, with ranges computed here rather than by the
// standard distributions so that a seed gives the same numbers everywhere.
#include "engine/time/random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(Random::kFreshSeed);
    return generator;
}
// Uniform in [0, n) for n > 0.
std::uint64_t Below(std::uint64_t n) {
    std::mt19937& g = Generator();
    std::uint64_t wide = (static_cast<std::uint64_t>(g()) << 32) | g();
    return wide % n;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (b > a) {
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
        return static_cast<int>(a + static_cast<std::int64_t>(Below(span)));
    }
    // Reversed bounds: the range is (b, a].
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(a) - b);
    return static_cast<int>(b + 1 + static_cast<std::int64_t>(Below(span)));
}

float Random::value() {
    // 2^24 + 1 equally likely steps from 0 to 1, both included.
    constexpr std::uint64_t steps = (1u << 24);
    return static_cast<float>(static_cast<double>(Below(steps + 1)) / static_cast<double>(steps));
}

float Random::Range(float a, float b) {
    float t = value();
    if (t >= 1.0f) return b;
    float v = a + (b - a) * t;
    // Rounding must not carry the answer past either end.
    float lo = a < b ? a : b, hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine
