// The templates a search found, as the template list shows them: from every category, in the
// catalogue's order, each row made by its category's own rows (caption, tag, preview) and saying
// where it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ports/ListView.h"
#include "core/templates/TemplateRows.h"

namespace quillmere {

class SearchResults : public platform::ItemSource {
 public:
  // The results of one category.
  struct Place {
    std::shared_ptr<const TemplateRows> rows;
    // 「Word › 行政管理」
    std::string name;
    // Sets its rows' keys and image keys apart from other places' (names repeat across folders).
    std::string prefix;
    // The image list's key of its application's picture.
    std::string defaultIconKey;
  };

  // Adds the row of place's rows at the end. The rows are asked for only once every result has
  // been added.
  void Add(const std::shared_ptr<const Place>& place, std::size_t row);

  std::size_t Size() const override { return results_.size(); }
  std::string_view Key(std::size_t row) const override;
  std::string Text(std::size_t row) const override { return Rows(row).Text(At(row)); }
  // The caption with its extension, and its place.
  std::string Description(std::size_t row) const override;
  std::string Tag(std::size_t row) const override { return Rows(row).Tag(At(row)); }
  std::string IconKey(std::size_t row) const override;
  platform::PicturePtr Icon(std::size_t row) const override { return Rows(row).Icon(At(row)); }
  bool HasOwnIcon(std::size_t row) const override { return Rows(row).HasOwnIcon(At(row)); }

 private:
  struct Result {
    std::uint32_t place;
    std::uint32_t row;
  };
  const Place& PlaceOf(std::size_t row) const { return *places_[results_.at(row).place]; }
  const TemplateRows& Rows(std::size_t row) const { return *PlaceOf(row).rows; }
  std::size_t At(std::size_t row) const { return results_.at(row).row; }

  std::vector<std::shared_ptr<const Place>> places_;
  std::vector<Result> results_;
  // Every result's key, one after another, and where each ends: one string for all of them,
  // made when the list first asks for a key (a keystroke's results are drawn before any is
  // chosen, and most are never asked for), and kept from then on.
  void MakeKeys() const;
  mutable std::string keys_;
  mutable std::vector<std::uint32_t> keyEnds_;
};

}  // namespace quillmere
