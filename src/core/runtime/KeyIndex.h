// Where each element of a growing sequence lies, by a key the element itself carries: open
// addressing over one array of positions, so an element added costs no allocation of its own
// (the array doubles now and then) and a look-up reads a slot or two. Elements are only ever
// added, and the keys stay with them: every call reads them through the KeyOf it is given.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quillmere {

struct PlainKeyHash {
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};
struct PlainKeyEqual {
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

template <typename Hash = PlainKeyHash, typename Equal = PlainKeyEqual>
class KeyIndex {
 public:
  // The position of the element whose key equals key, if one was added. keyOf(position) gives
  // the key of the element at a position.
  template <typename KeyOf>
  std::optional<std::size_t> Find(std::string_view key, const KeyOf& keyOf) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t hash = Short(Hash()(key));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return std::nullopt;
      if (slot.hash == hash && Equal()(keyOf(slot.position - 1), key)) return slot.position - 1;
    }
  }

  // Adds the element at position under its key, unless one with an equal key is there: then
  // nothing is added, and that one's position is the answer.
  template <typename KeyOf>
  std::optional<std::size_t> Add(std::size_t position, const KeyOf& keyOf) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    const std::string_view key = keyOf(position);
    const std::uint32_t hash = Short(Hash()(key));
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (; slots_[at].position != 0; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.hash == hash && Equal()(keyOf(slot.position - 1), key)) return slot.position - 1;
    }
    slots_[at] = {static_cast<std::uint32_t>(position + 1), hash};
    ++size_;
    return std::nullopt;
  }

  std::size_t Size() const { return size_; }
  // Empties the index and gives its memory back.
  void Clear() {
    std::vector<Slot>().swap(slots_);
    size_ = 0;
  }

 private:
  struct Slot {
    std::uint32_t position = 0;  // the element's position + 1; 0 is an empty slot
    std::uint32_t hash = 0;      // kept, so that growing reads no key
  };

  static std::uint32_t Short(std::size_t hash) {
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }

  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(16, slots_.size() * 2));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.position == 0) continue;
      std::size_t at = slot.hash & mask;
      while (slots_[at].position != 0) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace quillmere
