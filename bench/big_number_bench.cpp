// Speed of BigNumber on 15 to 40 digit amounts (the size of the game's prices and gold), side by
// side with libgmp doing the same work: mpz for whole amounts, mpq for amounts with a fraction.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/core/big_number.h"

namespace {

// Makes two fixed pools of random decimal amounts as text, one whole and one with fractions, and
// times the same arithmetic on them in BigNumber and in gmp. Each benchmark first converts a pool
// to its own number type, outside the timed loop, then walks it as a ring, pairing an entry with
// its neighbour where the operation takes two amounts. The BigNumber benchmarks take an argument
// that picks the pool, while the mpz ones are tied to the whole pool and the mpq ones to the
// fractional pool. Compare a gmp figure with the BigNumber run that carries the matching label.
constexpr std::size_t kPool = 256;  // a power of two, so the index wraps with a mask

// Digits are kept as text, so that BigNumber, mpz and mpq are all built from the same decimal
// value with no rounding on the way in. An empty fraction marks a whole amount.
struct Amount {
    std::string integral;
    std::string fraction;
};

// The fixed seed gives the same amounts in every run, so timings of two builds can be compared.
// Changing the order or number of rng() calls changes the whole pool.
std::vector<Amount> MakeAmounts(bool withFraction, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<Amount> amounts;
    for (std::size_t i = 0; i < kPool; ++i) {
        Amount a;
        // The remainder is 0 to 25, which gives 15 to 40 digits.
        std::size_t digits = 15 + rng() % 26;
        // The first digit is never 0, so the drawn length is the true length of the number.
        a.integral += static_cast<char>('1' + rng() % 9);
        for (std::size_t d = 1; d < digits; ++d) a.integral += static_cast<char>('0' + rng() % 10);
        if (withFraction) {
            std::size_t fractionDigits = 1 + rng() % 10;
            // Draws one digit fewer than asked for, since the last is added after the loop: for a
            // length of 4 the loop adds 3, for a length of 1 none.
            for (std::size_t d = 0; d + 1 < fractionDigits; ++d) {
                a.fraction += static_cast<char>('0' + rng() % 10);
            }
            // The last digit is never 0, so the fraction cannot be shortened and no amount turns
            // out whole.
            a.fraction += static_cast<char>('1' + rng() % 9);
        }
        amounts.push_back(a);
    }
    return amounts;
}

std::vector<BigNumber> BigNumbers(const std::vector<Amount>& amounts) {
    std::vector<BigNumber> out;
    for (const auto& a : amounts) {
        // The point is written only when digits follow it: "12" and "34" become "12.34", while
        // "12" alone stays "12".
        out.emplace_back(a.fraction.empty() ? a.integral : a.integral + "." + a.fraction);
    }
    return out;
}

// Whole amounts as gmp integers; the C calls below work on them in place, into a result that
// keeps its storage, which is gmp's fastest use.
struct MpzPool {
    // Needs at least one amount, because values[0] is read after the loop.
    explicit MpzPool(const std::vector<Amount>& amounts) {
        for (const auto& a : amounts) values.emplace_back(a.integral, 10);
        result = values[0] * values[0] * values[0];  // room for any result
    }
    // Hands out a pointer into the pool, not a copy; it holds only while the pool lives and values
    // is not resized.
    mpz_srcptr operator[](std::size_t i) const { return values[i].get_mpz_t(); }
    std::vector<mpz_class> values;
    mpz_class result;
};

// Amounts with a fraction as gmp rationals (digits over a power of ten).
struct MpqPool {
    explicit MpqPool(const std::vector<Amount>& amounts) {
        for (const auto& a : amounts) {
            // Moves the point out of the digits: "12" and "34" become "1234/100", one zero for
            // each fraction digit.
            mpq_class q(a.integral + a.fraction + "/1" + std::string(a.fraction.size(), '0'), 10);
            // gmp's rational functions require lowest terms, and parsing does not reduce: 1234/100
            // becomes 617/50 here.
            q.canonicalize();
            values.push_back(q);
        }
        result = values[0] * values[0] * values[0];
    }
    mpq_srcptr operator[](std::size_t i) const { return values[i].get_mpq_t(); }
    std::vector<mpq_class> values;
    mpq_class result;
};

// Built on the first call and shared from then on. Callers ask for it before their timed loop, so
// generating the amounts is never measured.
const std::vector<Amount>& Whole() {
    static const std::vector<Amount> amounts = MakeAmounts(false, 1);
    return amounts;
}

const std::vector<Amount>& Fractional() {
    static const std::vector<Amount> amounts = MakeAmounts(true, 2);
    return amounts;
}

// Reads the benchmark's first argument, so it may be called only from benchmarks registered with
// Arg.
const std::vector<Amount>& Pick(const benchmark::State& state) {
    return state.range(0) == 0 ? Whole() : Fractional();
}

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "whole" : "fraction"); }

// ---- BigNumber ----

void BM_BigNumber_Add(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask closes the ring: at i = 255 the neighbour is 256 & 255 = 0. A new result is
        // created and destroyed in each pass, and that is part of the time.
        BigNumber sum = values[i] + values[(i + 1) & (kPool - 1)];
        benchmark::DoNotOptimize(sum);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

void BM_BigNumber_Subtract(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    std::size_t i = 0;
    for (auto _ : state) {
        // The pool is not sorted, so the right-hand amount is the larger one in some pairs and the
        // result goes below zero.
        BigNumber difference = values[i] - values[(i + 1) & (kPool - 1)];
        benchmark::DoNotOptimize(difference);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

void BM_BigNumber_Compare(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    std::size_t i = 0;
    for (auto _ : state) {
        // Lengths are drawn from 26 values, so on average only one pair in 26 has equally long
        // whole parts.
        bool less = values[i] < values[(i + 1) & (kPool - 1)];
        benchmark::DoNotOptimize(less);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

// A price times the growth factor, the factor built once.
void BM_BigNumber_MultiplyFactor(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    const BigNumber factor(1.15f);
    std::size_t i = 0;
    for (auto _ : state) {
        BigNumber product = values[i] * factor;
        benchmark::DoNotOptimize(product);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

// The same with the factor built from the float each time, as the price query does.
void BM_BigNumber_MultiplyFloat(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    float factor = 1.15f;
    std::size_t i = 0;
    for (auto _ : state) {
        // Makes the compiler treat the float as changed in each pass; otherwise it could build the
        // factor once and leave the conversion out of the timing.
        benchmark::DoNotOptimize(factor);
        BigNumber product = values[i] * BigNumber(factor);
        benchmark::DoNotOptimize(product);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

void BM_BigNumber_DivideBy5(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    std::size_t i = 0;
    for (auto _ : state) {
        BigNumber quotient = values[i] / 5;
        benchmark::DoNotOptimize(quotient);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

void BM_BigNumber_ToString(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = values[i].ToString();
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

void BM_BigNumber_SavedForm(benchmark::State& state) {
    auto values = BigNumbers(Pick(state));
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = values[i].WholeNumberString();
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (kPool - 1);
    }
    Label(state);
}

// ---- libgmp, integers ----

void BM_Mpz_Add(benchmark::State& state) {
    MpzPool pool(Whole());
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_add(pool.result.get_mpz_t(), pool[i], pool[(i + 1) & (kPool - 1)]);
        benchmark::DoNotOptimize(pool.result);
        i = (i + 1) & (kPool - 1);
    }
}

void BM_Mpz_Subtract(benchmark::State& state) {
    MpzPool pool(Whole());
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_sub(pool.result.get_mpz_t(), pool[i], pool[(i + 1) & (kPool - 1)]);
        benchmark::DoNotOptimize(pool.result);
        i = (i + 1) & (kPool - 1);
    }
}

void BM_Mpz_Compare(benchmark::State& state) {
    MpzPool pool(Whole());
    std::size_t i = 0;
    for (auto _ : state) {
        bool less = mpz_cmp(pool[i], pool[(i + 1) & (kPool - 1)]) < 0;
        benchmark::DoNotOptimize(less);
        i = (i + 1) & (kPool - 1);
    }
}

// Whole amount times 1.15, kept exact: times 115, and the hundredths are the caller's business.
void BM_Mpz_MultiplyFactor(benchmark::State& state) {
    MpzPool pool(Whole());
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_mul_ui(pool.result.get_mpz_t(), pool[i], 115);
        benchmark::DoNotOptimize(pool.result);
        i = (i + 1) & (kPool - 1);
    }
}

void BM_Mpz_DivideBy5(benchmark::State& state) {
    MpzPool pool(Whole());
    std::size_t i = 0;
    for (auto _ : state) {
        // Rounds toward zero and drops the remainder: 13 / 5 gives 2.
        mpz_tdiv_q_ui(pool.result.get_mpz_t(), pool[i], 5);
        benchmark::DoNotOptimize(pool.result);
        i = (i + 1) & (kPool - 1);
    }
}

void BM_Mpz_ToDecimalText(benchmark::State& state) {
    MpzPool pool(Whole());
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // The longest amount needs 40 digits and the terminating zero, which fits the 64 bytes;
        // longer amounts in MakeAmounts would need a larger buffer.
        mpz_get_str(buffer, 10, pool[i]);
        benchmark::DoNotOptimize(buffer);
        i = (i + 1) & (kPool - 1);
    }
}

// ---- libgmp, rationals ----

void BM_Mpq_Add(benchmark::State& state) {
    MpqPool pool(Fractional());
    std::size_t i = 0;
    for (auto _ : state) {
        mpq_add(pool.result.get_mpq_t(), pool[i], pool[(i + 1) & (kPool - 1)]);
        benchmark::DoNotOptimize(pool.result);
        i = (i + 1) & (kPool - 1);
    }
}

void BM_Mpq_Subtract(benchmark::State& state) {
    MpqPool pool(Fractional());
    std::size_t i = 0;
    for (auto _ : state) {
        mpq_sub(pool.result.get_mpq_t(), pool[i], pool[(i + 1) & (kPool - 1)]);
        benchmark::DoNotOptimize(pool.result);
        i = (i + 1) & (kPool - 1);
    }
}

void BM_Mpq_Compare(benchmark::State& state) {
    MpqPool pool(Fractional());
    std::size_t i = 0;
    for (auto _ : state) {
        bool less = mpq_cmp(pool[i], pool[(i + 1) & (kPool - 1)]) < 0;
        benchmark::DoNotOptimize(less);
        i = (i + 1) & (kPool - 1);
    }
}

void BM_Mpq_MultiplyFactor(benchmark::State& state) {
    MpqPool pool(Fractional());
    mpq_t factor;
    mpq_init(factor);
    // 23/20 is 1.15 in lowest terms. mpq_set_ui does not reduce, so 115/100 would need a
    // canonicalize first.
    mpq_set_ui(factor, 23, 20);
    std::size_t i = 0;
    for (auto _ : state) {
        mpq_mul(pool.result.get_mpq_t(), pool[i], factor);
        benchmark::DoNotOptimize(pool.result);
        i = (i + 1) & (kPool - 1);
    }
    // A plain C gmp value has no destructor, so it must be cleared by hand.
    mpq_clear(factor);
}

void BM_Mpq_DivideBy5(benchmark::State& state) {
    MpqPool pool(Fractional());
    mpz_t quotient;
    mpz_init(quotient);
    std::size_t i = 0;
    for (auto _ : state) {
        // Takes the whole part first and then divides it: 617/50 gives 12, and 12 / 5 gives 2, the
        // same as cutting 12.34 / 5 = 2.468.
        mpz_tdiv_q(quotient, mpq_numref(pool[i]), mpq_denref(pool[i]));
        mpz_tdiv_q_ui(quotient, quotient, 5);
        benchmark::DoNotOptimize(quotient);
        i = (i + 1) & (kPool - 1);
    }
    mpz_clear(quotient);
}

}  // namespace

// Arg(0) runs the whole pool and Arg(1) the fractional one. Registration order is report order, so
// each operation's gmp rows follow its BigNumber rows.
BENCHMARK(BM_BigNumber_Add)->Arg(0)->Arg(1);
BENCHMARK(BM_Mpz_Add);
BENCHMARK(BM_Mpq_Add);
BENCHMARK(BM_BigNumber_Subtract)->Arg(0)->Arg(1);
BENCHMARK(BM_Mpz_Subtract);
BENCHMARK(BM_Mpq_Subtract);
BENCHMARK(BM_BigNumber_Compare)->Arg(0)->Arg(1);
BENCHMARK(BM_Mpz_Compare);
BENCHMARK(BM_Mpq_Compare);
BENCHMARK(BM_BigNumber_MultiplyFactor)->Arg(0)->Arg(1);
BENCHMARK(BM_BigNumber_MultiplyFloat)->Arg(0)->Arg(1);
BENCHMARK(BM_Mpz_MultiplyFactor);
BENCHMARK(BM_Mpq_MultiplyFactor);
BENCHMARK(BM_BigNumber_DivideBy5)->Arg(0)->Arg(1);
BENCHMARK(BM_Mpz_DivideBy5);
BENCHMARK(BM_Mpq_DivideBy5);
BENCHMARK(BM_BigNumber_ToString)->Arg(0)->Arg(1);
BENCHMARK(BM_BigNumber_SavedForm)->Arg(0)->Arg(1);
BENCHMARK(BM_Mpz_ToDecimalText);
