// Every one of the 2^32 float bit patterns through the fast formatter and
// through the two-step text it replaces; prints the first differences and
// exits 1 when there is any.
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/message_box.h"
#include "format/display_text.h"
#include "format/number_text.h"

namespace {

// Raised from several worker threads, hence atomic. Relaxed order is enough because main reads it
// for the result after joining them.
std::atomic<std::uint64_t> reports{0};

// The two-step path must not report for any value; count it if it does.
class CountingBox : public taz::MessageBoxService {
 public:
  // Answers at once without opening anything, so a report cannot stall a worker.
  taz::MessageResult Show(std::string_view, std::string_view, taz::MessageButtons) override {
    reports.fetch_add(1, std::memory_order_relaxed);
    return taz::MessageResult::kOk;
  }
  int Language() const override { return taz::kLanguageEnglish; }
};

// Counts the characters after the point: "1.25" has length 4 and its point at 1, giving 2. Text
// without a point gives 0.
int OldDecimals(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Keeps lines printed by different workers from mixing.
std::mutex printing;
std::atomic<std::uint64_t> textDifferences{0}, decimalDifferences{0};

// Covers first up to but not including last. The counter has 64 bits because the final slice ends
// at 2^32, which a 32-bit counter could not reach before wrapping to 0.
void Check(std::uint64_t first, std::uint64_t last) {
  char buffer[taz::kDisplayTextCapacity];
  for (std::uint64_t bits = first; bits < last; ++bits) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    const std::string rendered = taz::RenderResultValue(value);
    const std::string expected = taz::NormalizeNumberText(rendered).value;
    // The writer returns the end of its output, so the length comes from that pointer and no
    // terminating zero is relied on.
    const std::string_view got(buffer, taz::WriteDisplayText(value, buffer) - buffer);
    const bool textDiffers = got != expected;
    // Decimals are compared with the rendered text before it is normalised, unlike the text
    // comparison above.
    const bool decimalsDiffer = taz::GeneralTextDecimals(value) != OldDecimals(rendered);
    if (textDiffers || decimalsDiffer) {
      // A value that differs both ways counts as a text difference only. The increment yields the
      // old count, so ten lines of each kind are printed, in order of discovery rather than of bit
      // pattern.
      const auto seen = (textDiffers ? textDifferences : decimalDifferences)++;
      if (seen < 10) {
        const std::lock_guard lock(printing);
        std::printf("0x%08x %s: \"%.*s\", expected \"%s\"; decimals %d, expected %d\n",
                    static_cast<unsigned>(bits), rendered.c_str(), static_cast<int>(got.size()),
                    got.data(), expected.c_str(), taz::GeneralTextDecimals(value),
                    OldDecimals(rendered));
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  CountingBox box;
  // Installed before any worker starts and removed after all have joined, since the box is a local
  // object.
  taz::SetMessageBoxService(&box);
  unsigned threads =
      argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : std::thread::hardware_concurrency();
  // Reached when the argument is 0 or not a number, or when the hardware count is unknown.
  if (threads == 0) threads = 1;

  const auto start = std::chrono::steady_clock::now();
  constexpr std::uint64_t kAll = std::uint64_t{1} << 32;
  // 2^32 divides evenly into 1024 slices of 2^22, so the last one ends exactly at the limit.
  constexpr std::uint64_t kSlice = std::uint64_t{1} << 22;  // handed out one at a time
  std::atomic<std::uint64_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      // Each fetch_add claims a different slice, so faster workers simply take more. The counter
      // runs past the limit by up to one slice per worker before all stop, which 64 bits have room
      // for.
      for (std::uint64_t first; (first = next.fetch_add(kSlice)) < kAll;) {
        Check(first, first + kSlice);
      }
    });
  }
  for (auto& w : workers) w.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf(
      "%llu bit patterns, %u threads, %.1f s: %llu text differences, %llu decimal-count "
      "differences, %llu reports\n",
      static_cast<unsigned long long>(kAll), threads, seconds,
      static_cast<unsigned long long>(textDifferences.load()),
      static_cast<unsigned long long>(decimalDifferences.load()),
      static_cast<unsigned long long>(reports.load()));
  taz::SetMessageBoxService(nullptr);
  // Any report fails the run too, even when all texts agree.
  return textDifferences == 0 && decimalDifferences == 0 && reports == 0 ? 0 : 1;
}
