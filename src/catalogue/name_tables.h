// The name tables the windows read: dimension and unit names for both
// languages, read like tables (`DimensionNames[language][dimension]`,
// `UnitNames[language][dimension][unit]`) but views over kDimensions and
// kUnits: nothing is copied and nothing is filled at start-up. A language
// index other than Japanese reads English. A unit position past a list, as
// a dimension past the last, gives the empty text; walking a list gives its
// names in list order, so a list position is a unit index.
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

// Where each dimension's rows begin in kUnits, and how many of them each
// language lists (the English list is a prefix of the Japanese one, which
// holds every row).
struct DimensionRows {
  std::uint16_t first = 0;
  std::uint8_t english = 0;
  std::uint8_t japanese = 0;
};

inline constexpr std::array<DimensionRows, kDimensionCount> kDimensionRows = [] {
  std::array<DimensionRows, kDimensionCount> rows{};
  std::size_t first = 0;
  for (int d = 0; d < kDimensionCount; ++d) {
    const std::size_t count = UnitsOf(d).size();
    rows[static_cast<std::size_t>(d)] = {static_cast<std::uint16_t>(first),
                                         static_cast<std::uint8_t>(EnglishCount(d)),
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

// One language's unit names of one dimension, in list order.
class UnitNameList {
 public:
  constexpr UnitNameList() = default;
  constexpr UnitNameList(std::size_t language, std::size_t dimension)
      : japanese_(language == kLanguageJapanese) {
    if (dimension >= kDimensionRows.size()) return;
    const DimensionRows& rows = kDimensionRows[dimension];
    first_ = rows.first;
    count_ = japanese_ ? rows.japanese : rows.english;
  }
  constexpr std::string_view operator[](std::size_t unit) const {
    if (unit >= count_) return {};
    const UnitRow& row = kUnits[first_ + unit];
    return japanese_ ? row.japanese : row.english;
  }
  // The number of names: the list's length.
  constexpr std::size_t size() const { return count_; }
  constexpr NameIterator<UnitNameList> begin() const { return {*this, 0}; }
  constexpr NameIterator<UnitNameList> end() const { return {*this, size()}; }

 private:
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  bool japanese_ = false;
};

class LanguageUnitNames {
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

}  // namespace taz
