// Arbitrary bytes as the value box's text: the quantity reader and its
// conversion. Beyond crashes and sanitizer reports it checks what users rely
// on: a text gives an answer or a reason, never both; a refusal and a
// failure leave no answer; the answer is a number as the output box shows
// it.
//
// The first byte picks the dimension, the language and the mode; the rest
// is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/compound_units.h"
#include "catalogue/quantity_reading.h"
#include "catalogue/unit_table.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsShownNumber(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == '-') text.remove_prefix(1);
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return !text.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 512) return 0;
  const int dimension = data[0] % taz::kDimensionCount;
  const int language = (data[0] >> 6) & 1;
  const bool precise = (data[0] >> 7) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto unit = static_cast<std::int16_t>((dimension + 1) * 100);
  const auto converted = taz::ConvertQuantity(text, dimension, unit, unit, precise, language);
  const auto& c = converted.value;
  if (!converted.ok() || !c.reason.empty() || c.blank) {
    Check(c.text.empty());
  } else {
    Check(IsShownNumber(c.text));
  }
  Check(c.reason.empty() || converted.ok());
  // The same text into a compound of units: an answer or a reason, never
  // both, and an answer read back gives itself.
  const auto compounds = taz::CompoundUnits();
  const taz::CompoundUnit& compound = compounds[data[0] % compounds.size()];
  const auto mixed = taz::ConvertToCompound(text, compound.parts[1], compound, precise, language);
  if (!mixed.ok() || !mixed.value.reason.empty() || mixed.value.blank) {
    Check(mixed.value.text.empty());
  } else if (mixed.value.text.find("0.000000000000000000000000000000") == std::string::npos) {
    // (A part below about 1E-38 is shown whole but may lie beyond what a
    // typed decimal holds, 1E-400.)
    const auto back = taz::ConvertToCompound(mixed.value.text, -1, compound, precise, language);
    Check(back.ok() && back.value.text == mixed.value.text);
  }
  return 0;
}
