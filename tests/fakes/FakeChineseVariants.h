// Chinese variants by a table of the few characters a test uses, Traditional to Simplified.
#pragma once

#include <map>
#include <string>

#include "core/ports/ChineseVariants.h"

namespace quillmere::fakes {

class FakeChineseVariants : public platform::ChineseVariants {
 public:
  std::string ToSimplified(const std::string& text) const override {
    std::string simplified = text;
    for (const auto& [traditional, simple] : table) {
      for (auto at = simplified.find(traditional); at != std::string::npos;
           at = simplified.find(traditional, at + simple.size()))
        simplified.replace(at, traditional.size(), simple);
    }
    return simplified;
  }

  std::map<std::string, std::string> table{{"報", "报"}, {"價", "价"}, {"單", "单"}, {"請", "请"}};
};

}  // namespace quillmere::fakes
