/*
 * Holds a search's hits as small (place, row) pairs and answers the list by passing each one to
 * its category's own rows. Hits of one category added one after another share a single Place
 * entry. Keys are built lazily into one string the first time any key is asked for.
 */
#include "core/search/SearchResults.h"

namespace quillmere {

void SearchResults::Add(const std::shared_ptr<const Place>& place, std::size_t row) {
  // Only the last place is compared, so a place stays a single entry as long as its rows are added
  // together.
  if (places_.empty() || places_.back() != place) places_.push_back(place);
  results_.push_back(
      {static_cast<std::uint32_t>(places_.size() - 1), static_cast<std::uint32_t>(row)});
}

void SearchResults::MakeKeys() const {
  keyEnds_.reserve(results_.size());
  for (const Result& result : results_) {
    const Place& place = *places_[result.place];
    keys_.append(place.prefix).append(place.rows->Key(result.row));
    keyEnds_.push_back(static_cast<std::uint32_t>(keys_.size()));
  }
}

std::string_view SearchResults::Key(std::size_t row) const {
  if (keyEnds_.size() != results_.size()) MakeKeys();
  const std::size_t end = keyEnds_.at(row);
  // Row 0 starts at 0, and each other key starts where the one before ends: ends {5, 12} give row
  // 1 the bytes 5 to 12.
  const std::size_t begin = row == 0 ? 0 : keyEnds_[row - 1];
  return std::string_view(keys_).substr(begin, end - begin);
}

std::string SearchResults::Description(std::size_t row) const {
  return Rows(row).Description(At(row)).append("\n").append(PlaceOf(row).name);
}

std::string SearchResults::IconKey(std::size_t row) const {
  const Place& place = PlaceOf(row);
  // A row with its own picture gets a key prefixed with its place's slot, so equal names from
  // different categories stay apart. Rows without one share their application's default key.
  return Rows(row).HasOwnIcon(At(row)) ? place.prefix + Rows(row).IconKey(At(row))
                                       : place.defaultIconKey;
}

}  // namespace quillmere
