// The name tables the windows read: dimension and unit names for both
// languages, read like tables (`DimensionNames[language][dimension]`,
// `UnitNames[language][dimension][position]`) but views over kDimensions and
// kUnits: nothing is copied and nothing is filled at start-up. A language
// index other than Japanese reads English. A position past a list, as a
// dimension past the last, gives the empty text; walking a list gives its
// names in list order.
//
// The Japanese list of a dimension holds every unit, so its positions are
// unit indexes. The English list holds the units that have an English name,
// in code order: a unit added at the end of a dimension may be English after
// Japanese-only ones, so an English position is not always a unit index.
// UnitCodeAt and ListPositionOf translate between the two.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "app/language.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace name_views {

// One language's unit lists: the rows of kUnits in list order, dimension by
// dimension, and the way back from a row to its list position.
struct ListLayout {
  std::array<std::uint16_t, kUnits.size()> rows{};
  std::array<std::uint16_t, kDimensionCount> first{};  // where each list begins in `rows`
  std::array<std::uint8_t, kDimensionCount> count{};
  std::array<std::int8_t, kUnits.size()> positionOfRow{};  // -1: not in this language's lists
};

constexpr ListLayout MakeListLayout(bool japanese) {
  ListLayout layout;
  std::size_t entry = 0;
  std::size_t row = 0;
  for (int d = 0; d < kDimensionCount; ++d) {
    const auto dimension = static_cast<std::size_t>(d);
    layout.first[dimension] = static_cast<std::uint16_t>(entry);
    int position = 0;
    for (const UnitRow& unit : UnitsOf(d)) {
      const bool listed = japanese || unit.english != nullptr;
      layout.positionOfRow[row] = static_cast<std::int8_t>(listed ? position : -1);
      if (listed) {
        layout.rows[entry++] = static_cast<std::uint16_t>(row);
        ++position;
      }
      ++row;
    }
    layout.count[dimension] = static_cast<std::uint8_t>(position);
  }
  return layout;
}

inline constexpr std::array<ListLayout, 2> kListLayouts{MakeListLayout(false),
                                                        MakeListLayout(true)};

constexpr const ListLayout& LayoutOf(int language) {
  return kListLayouts[static_cast<std::size_t>(LanguageIndex(language))];
}

// Where each dimension's rows begin in kUnits and how many there are.
struct DimensionRows {
  std::uint16_t first = 0;
  std::uint8_t count = 0;
};

inline constexpr std::array<DimensionRows, kDimensionCount> kDimensionRows = [] {
  std::array<DimensionRows, kDimensionCount> rows{};
  std::size_t first = 0;
  for (int d = 0; d < kDimensionCount; ++d) {
    const std::size_t count = UnitsOf(d).size();
    rows[static_cast<std::size_t>(d)] = {static_cast<std::uint16_t>(first),
                                         static_cast<std::uint8_t>(count)};
    first += count;
  }
  return rows;
}();

// Walks a list of names by position.
template <class List>
class NameIterator {
 public:
  using value_type = std::string_view;
  using difference_type = std::ptrdiff_t;

  constexpr NameIterator() = default;
  constexpr NameIterator(List list, std::size_t at) : list_(list), at_(at) {}
  constexpr std::string_view operator*() const { return list_[at_]; }
  constexpr NameIterator& operator++() {
    ++at_;
    return *this;
  }
  constexpr NameIterator operator++(int) {
    NameIterator before = *this;
    ++at_;
    return before;
  }
  friend constexpr bool operator==(const NameIterator& a, const NameIterator& b) {
    return a.at_ == b.at_;
  }

 private:
  List list_{};
  std::size_t at_ = 0;
};

// One language's dimension names, in list order.
class DimensionNameList {
 public:
  constexpr DimensionNameList() = default;
  constexpr explicit DimensionNameList(std::size_t language)
      : japanese_(language == kLanguageJapanese) {}
  constexpr std::string_view operator[](std::size_t dimension) const {
    if (dimension >= kDimensions.size()) return {};
    return japanese_ ? kDimensions[dimension].japanese : kDimensions[dimension].english;
  }
  constexpr std::size_t size() const { return kDimensions.size(); }
  constexpr NameIterator<DimensionNameList> begin() const { return {*this, 0}; }
  constexpr NameIterator<DimensionNameList> end() const { return {*this, size()}; }

 private:
  bool japanese_ = false;
};

// A unit list holds a pointer into the static tables, never into the view
// of a language it came from: a range over `UnitNames[language][dimension]`
// does not dangle, which GCC 14 would otherwise warn about
// (-Wdangling-reference).
#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(gnu::no_dangling)
#define TAZ_NO_DANGLING [[gnu::no_dangling]]
#endif
#endif
#ifndef TAZ_NO_DANGLING
#define TAZ_NO_DANGLING
#endif

// One language's unit names of one dimension, in list order.
class UnitNameList {
 public:
  constexpr UnitNameList() = default;
  constexpr UnitNameList(std::size_t language, std::size_t dimension)
      : japanese_(language == kLanguageJapanese) {
    if (dimension >= kDimensionRows.size()) return;
    const ListLayout& layout = LayoutOf(japanese_ ? kLanguageJapanese : kLanguageEnglish);
    rows_ = &layout.rows[layout.first[dimension]];
    count_ = layout.count[dimension];
  }
  constexpr std::string_view operator[](std::size_t position) const {
    if (position >= count_) return {};
    const UnitRow& row = kUnits[rows_[position]];
    return japanese_ ? row.japanese : row.english;
  }
  // The number of names: the list's length.
  constexpr std::size_t size() const { return count_; }
  constexpr NameIterator<UnitNameList> begin() const { return {*this, 0}; }
  constexpr NameIterator<UnitNameList> end() const { return {*this, size()}; }

 private:
  const std::uint16_t* rows_ = nullptr;
  std::size_t count_ = 0;
  bool japanese_ = false;
};

class TAZ_NO_DANGLING LanguageUnitNames {
 public:
  constexpr explicit LanguageUnitNames(std::size_t language) : language_(language) {}
  constexpr UnitNameList operator[](std::size_t dimension) const { return {language_, dimension}; }

 private:
  std::size_t language_;
};

struct DimensionNameTable {
  constexpr DimensionNameList operator[](std::size_t language) const {
    return DimensionNameList(language);
  }
};

struct UnitNameTable {
  constexpr LanguageUnitNames operator[](std::size_t language) const {
    return LanguageUnitNames(language);
  }
};

static_assert(std::forward_iterator<NameIterator<UnitNameList>>);

}  // namespace name_views

inline constexpr name_views::DimensionNameTable DimensionNames{};
inline constexpr name_views::UnitNameTable UnitNames{};

// The number of units of `dimension` in `language`'s list.
constexpr int UnitCount(int language, int dimension) {
  return static_cast<int>(
      UnitNames[static_cast<std::size_t>(language)][static_cast<std::size_t>(dimension)].size());
}

// The code of the unit at `position` of `language`'s list of `dimension`;
// -1 where that list has no such entry (no selection, a position past the
// list, no such dimension).
constexpr int UnitCodeAt(int language, int dimension, int position) {
  if (dimension < 0 || dimension >= kDimensionCount || position < 0) return -1;
  const name_views::ListLayout& layout = name_views::LayoutOf(language);
  const auto d = static_cast<std::size_t>(dimension);
  if (position >= layout.count[d]) return -1;
  return kUnits[layout.rows[layout.first[d] + static_cast<std::size_t>(position)]].code;
}

// The position of the unit `code` in `language`'s list of its dimension; -1
// for a unit that list does not hold (a Japanese-only unit in English) and
// for a code no unit has.
constexpr int ListPositionOf(int language, int code) {
  if (code < CodeOf(0, 0)) return -1;
  const int dimension = DimensionOfCode(code);
  if (dimension >= kDimensionCount) return -1;
  const name_views::DimensionRows& rows =
      name_views::kDimensionRows[static_cast<std::size_t>(dimension)];
  const int index = UnitIndexOfCode(code);
  if (index >= rows.count) return -1;
  return name_views::LayoutOf(language).positionOfRow[rows.first + static_cast<std::size_t>(index)];
}

}  // namespace taz
