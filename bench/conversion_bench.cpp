// The conversion engine alone, the text-to-text conversion the window and
// the command-line tool run for every value, and its parts.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/engine.h"
#include "catalogue/unit_lookup.h"
#include "cli/text_conversion.h"
#include "format/display_text.h"
#include "format/number_reading.h"

namespace taz {
namespace {

// Varying inputs keep the compiler from folding the call away.
constexpr std::array<std::string_view, 8> kValues{"5",   "36.6", "0.04", "1234.5",
                                                  "-40", "98.6", "1e-3", "7e6"};

// The general path of a pair: the exact quotient of big integers.
void BM_ConvertExactly(benchmark::State& state) {
  const PairConversion pair(static_cast<std::int16_t>(state.range(0)),
                            static_cast<std::int16_t>(state.range(1)));
  std::array<DecimalNumber, 8> values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ReadDecimalPrefix(kValues[i]).value;
  const bool precise = state.range(2) != 0;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(pair.Convert(values[i++ & 7], precise));
}
// The fast path of a pair, text to text, as --batch runs it.
void BM_ConvertPlain(benchmark::State& state) {
  const PairConversion pair(static_cast<std::int16_t>(state.range(0)),
                            static_cast<std::int16_t>(state.range(1)));
  const bool precise = state.range(2) != 0;
  char buffer[kShownTextCapacity];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pair.ConvertPlain(kValues[i++ & 7], precise, buffer));
    benchmark::ClobberMemory();
  }
}
void PairArguments(benchmark::internal::Benchmark* b) {
  b->ArgNames({"from", "to", "precise"});
  for (const int precise : {0, 1}) {
    b->Args({107, 100, precise})       // miles -> m
        ->Args({100, 100, precise})    // m -> m
        ->Args({1015, 1018, precise})  // Q -> BTU
        ->Args({2302, 2311, precise})  // mol/(micro l) -> mol/inch^3
        ->Args({501, 500, precise})    // Celsius -> K
        ->Args({503, 501, precise});   // F -> Celsius
  }
}
BENCHMARK(BM_ConvertExactly)->Apply(PairArguments);
BENCHMARK(BM_ConvertPlain)->Apply(PairArguments);

struct TextCase {
  std::string_view value;
  std::int16_t source;
  std::int16_t target;
};

constexpr std::array<TextCase, 6> kTextCases{{
    {"5", 107, 100},          // 8046.72
    {"1609.344", 100, 107},   // 1
    {"2.5e3", 101, 100},      // 2500000
    {"123456789", 100, 101},  // 123456.8
    {"1.5e-7", 101, 103},     // 0.00015
    {"36.6", 501, 503},       // 97.88, a temperature
}};

// The chain of the conversion command and the companion: reading, the
// pair's ratio, the exact conversion and the text; also finds the unread
// part.
void BM_ConvertText(benchmark::State& state) {
  const TextCase c = kTextCases[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    Outcome<TextConversion> result = ConvertText(c.value, c.source, c.target, state.range(1) != 0);
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(std::string(c.value));
}
BENCHMARK(BM_ConvertText)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kTextCases.size() - 1, 1), {0, 1}});

void BM_ReadNumber(benchmark::State& state) {
  const std::string_view text = kTextCases[static_cast<std::size_t>(state.range(0))].value;
  for (auto _ : state) benchmark::DoNotOptimize(ReadNumberPrefix(text));
  state.SetLabel(std::string(text));
}
BENCHMARK(BM_ReadNumber)->Arg(0)->Arg(4);

// Resolving FROM and TO, which --batch does whenever the pair changes.
void BM_ResolvePair(benchmark::State& state) {
  static const UnitLookup lookup;
  constexpr std::array<std::array<std::string_view, 2>, 3> kPairs{{
      {"107", "100"}, {"miles", "m(meter)"}, {"MILES", "メートル"},  // folded
  }};
  const auto [from, to] = kPairs[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(lookup.ResolvePair(from, to));
  state.SetLabel(std::string(from) + " " + std::string(to));
}
BENCHMARK(BM_ResolvePair)->DenseRange(0, 2);

}  // namespace
}  // namespace taz
