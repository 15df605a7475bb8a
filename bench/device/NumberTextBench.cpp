// Per-value cost of the general number text against the precision to_chars it must match.

#include "engine/device/CultureInfo.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Coordinates and scores: the magnitudes JSON documents carry, with full-precision digits.
template <typename T>
const std::vector<T>& Values() {
    // Built on first use, once for each T, and then shared by both sides of the comparison. The
    // fixed seed gives them the same 4096 numbers in every run.
    static const std::vector<T> values = [] {
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> coordinate(-180.0, 180.0);
        std::vector<T> v(4096);
        for (T& x : v)
            x = static_cast<T>(coordinate(random));
        return v;
    }();
    return values;
}

// One iteration converts the whole list, so the items processed are iterations times 4096 and the
// reported rate is per value.
template <typename T>
void Ours(benchmark::State& state) {
    char buffer[engine::NumberText::GeneralTextCapacity];
    for (auto _ : state) {
        for (T v : Values<T>()) {
            // Both calls are compiled for either T, but the condition is a constant and only the
            // one matching T runs.
            char* end = std::is_same_v<T, float> ? engine::NumberText::WriteFloat(buffer, v)
                                                 : engine::NumberText::WriteDouble(buffer, v);
            // Marks the result as used, so the compiler cannot drop the conversion.
            benchmark::DoNotOptimize(end);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Values<T>().size()));
}

// The reference side: general notation with 7 significant digits for float and 15 for double. As a
// float, 123.456789 is written as 123.4568.
template <typename T>
void ToChars(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (T v : Values<T>()) {
            auto result =
                std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general,
                              std::is_same_v<T, float> ? 7 : 15);
            benchmark::DoNotOptimize(result.ptr);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Values<T>().size()));
}

BENCHMARK(Ours<float>)->Name("GeneralText/float/Ours");
BENCHMARK(ToChars<float>)->Name("GeneralText/float/to_chars");
BENCHMARK(Ours<double>)->Name("GeneralText/double/Ours");
BENCHMARK(ToChars<double>)->Name("GeneralText/double/to_chars");

} // namespace

BENCHMARK_MAIN();
