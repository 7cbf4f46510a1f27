#include "std/OpenccVariants.h"

#include <opencc/opencc.h>

#include <cstdint>
#include <memory>

namespace quillmere::platform {

namespace {

// Taiwan's standard forms first to OpenCC's Traditional ones, then to Simplified.
constexpr const char* kConfiguration = "tw2s.json";

// opencc_open's one failure value, as its interface defines it.
bool Opened(void* converter) {
  return converter != nullptr &&
         converter != reinterpret_cast<void*>(  // NOLINT(performance-no-int-to-ptr)
                          static_cast<std::intptr_t>(-1));
}

}  // namespace

OpenccVariants::~OpenccVariants() {
  if (Opened(converter_)) opencc_close(converter_);
}

std::string OpenccVariants::ToSimplified(const std::string& text) const {
  const std::lock_guard lock(mutex_);
  if (!tried_) {
    tried_ = true;
    converter_ = opencc_open(kConfiguration);
  }
  if (!Opened(converter_)) return text;
  const std::unique_ptr<char, void (*)(char*)> converted(
      opencc_convert_utf8(converter_, text.data(), text.size()), opencc_convert_utf8_free);
  return converted ? std::string(converted.get()) : text;
}

bool OpenccVariants::Loaded() const {
  const std::lock_guard lock(mutex_);
  return Opened(converter_);
}

}  // namespace quillmere::platform
