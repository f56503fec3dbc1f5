// Arbitrary bytes as a settings file. Beyond crashes and sanitizer reports it
// checks what users rely on: what the program wrote once it writes again
// unchanged, with the same values and nothing to back up, and a valid file
// stays valid with the values a save puts into it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_document.h"

namespace {

class IdleWindow : public taz::MainWindowGeometry {
 public:
  float Left() const override { return 1005; }
  float Top() const override { return 1215; }
  float Width() const override { return 6225; }
  float Height() const override { return 2850; }
  void SetLeft(float) override {}
  void SetTop(float) override {}
  void SetWidth(float) override {}
  void SetHeight(float) override {}
  bool IsNormalState() const override { return true; }
  taz::WindowGeometry NormalGeometry() const override { return {}; }
  float TwipsPerPixelX() const override { return 15; }
  float TwipsPerPixelY() const override { return 15; }
};

std::vector<std::string> Values(const taz::SettingsDocument& document) {
  std::vector<std::string> values;
  for (std::size_t key = 0; key < taz::kSettingKeyNames.size(); ++key) {
    values.push_back(document.Get(static_cast<std::int16_t>(key)));
  }
  return values;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Parsing starts from the template, as the program's load does.
  taz::SettingsDocument document = taz::SettingsDocument::Template(IdleWindow());
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const taz::SettingsResult result = document.Parse(input);
  // The check without a document says what the parse says.
  Check(taz::IsSettingsText(input) == (result == taz::kSettingsDone));
  const std::string once = document.Format();
  const std::vector<std::string> values = Values(document);

  document.Parse(once);
  Check(document.Format() == once);
  Check(Values(document) == values);

  if (result == taz::kSettingsDone) {
    // A file the program wrote holds nothing a save would drop: saving it
    // again makes no backup.
    Check(!taz::LosesTypedText(once, document));
    // What a save does to a valid file: new values in place, still valid.
    const std::string written[] = {"0", "29", "-1", "1", "6225", "2850", "-1005", "1215.5"};
    const std::int16_t keys[] = {
        taz::kKeyLanguage,    taz::kKeyDimension,    taz::kKeyFormColor,  taz::kKeyLiveConversion,
        taz::kKeyWindowWidth, taz::kKeyWindowHeight, taz::kKeyWindowLeft, taz::kKeyWindowTop};
    for (std::size_t i = 0; i < std::size(keys); ++i) document.Set(keys[i], written[i]);
    const std::string saved = document.Format();
    Check(document.Parse(saved) == taz::kSettingsDone);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      Check(document.Get(keys[i]) == written[i]);
      Check(document.Has(keys[i]));
    }
    Check(document.Format() == saved);
  }
  return 0;
}
