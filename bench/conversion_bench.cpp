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
#include "format/number_text.h"

namespace taz {
namespace {

// Varying inputs keep the compiler from folding the call away.
constexpr std::array<float, 8> kValues{5.0f, 36.6f, 0.04f, 1234.5f, -40.0f, 98.6f, 1e-3f, 7e6f};

void BM_ConvertValue(benchmark::State& state) {
  const auto source = static_cast<std::int16_t>(state.range(0));
  const auto target = static_cast<std::int16_t>(state.range(1));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ConvertValue(kValues[i++ & 7], source, target));
  }
}
BENCHMARK(BM_ConvertValue)
    ->ArgNames({"from", "to"})
    ->Args({107, 100})    // miles -> m
    ->Args({100, 100})    // m -> m
    ->Args({1015, 1018})  // Q -> BTU
    ->Args({2302, 2311})  // mol/(micro l) -> mol/inch^3
    ->Args({501, 500})    // Celsius -> K
    ->Args({503, 501});   // F -> Celsius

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
    {"36.6", 501, 503},       // 97.88, the temperature path
}};

// Number reading, narrowing, ConvertValue and DisplayText: the chain of the
// conversion command, case by case.
void BM_TextToText(benchmark::State& state) {
  const TextCase c = kTextCases[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    const float input = NarrowToSingle(ReadNumberPrefix(c.value).value);
    std::string text = DisplayText(ConvertValue(input, c.source, c.target).value);
    benchmark::DoNotOptimize(text);
  }
  state.SetLabel(std::string(c.value));
}
BENCHMARK(BM_TextToText)->DenseRange(0, kTextCases.size() - 1);

// The same chain as the command-line tool runs it: also finds the unread
// part.
void BM_ConvertText(benchmark::State& state) {
  const TextCase c = kTextCases[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    Outcome<TextConversion> result = ConvertText(c.value, c.source, c.target);
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(std::string(c.value));
}
BENCHMARK(BM_ConvertText)->DenseRange(0, kTextCases.size() - 1);

void BM_ReadNumber(benchmark::State& state) {
  const std::string_view text = kTextCases[static_cast<std::size_t>(state.range(0))].value;
  for (auto _ : state) benchmark::DoNotOptimize(ReadNumberPrefix(text));
  state.SetLabel(std::string(text));
}
BENCHMARK(BM_ReadNumber)->Arg(0)->Arg(4);

void BM_DisplayText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = DisplayText(kValues[i++ & 7]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_DisplayText);

// The same text written into a buffer, as --batch writes it.
void BM_WriteDisplayText(benchmark::State& state) {
  std::size_t i = 0;
  char buffer[kDisplayTextCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteDisplayText(kValues[i++ & 7], buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WriteDisplayText);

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
