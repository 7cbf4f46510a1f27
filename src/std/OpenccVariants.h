// Chinese variants through OpenCC: Traditional characters (Taiwan's standard forms among them)
// written in their Simplified forms, with OpenCC's own dictionaries.
#pragma once

#include <mutex>
#include <string>

#include "core/ports/ChineseVariants.h"

namespace quillmere::platform {

class OpenccVariants : public ChineseVariants {
 public:
  // The dictionaries are read when a text is first converted, so that a program whose user
  // never searches never reads them.
  OpenccVariants() = default;
  ~OpenccVariants() override;
  OpenccVariants(const OpenccVariants&) = delete;
  OpenccVariants& operator=(const OpenccVariants&) = delete;

  // The text as it is where OpenCC's dictionaries cannot be read: the search then finds names
  // in the variant typed only.
  std::string ToSimplified(const std::string& text) const override;
  // Whether the dictionaries were read (after a first conversion).
  bool Loaded() const;

 private:
  // One converter, asked by one thread at a time: OpenCC does not say that a converter may be
  // used by several at once.
  mutable std::mutex mutex_;
  mutable void* converter_ = nullptr;
  mutable bool tried_ = false;
};

}  // namespace quillmere::platform
