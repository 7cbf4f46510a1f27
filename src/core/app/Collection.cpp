/*
 * Resolves which folder a run shows; at each level an empty string means no choice, so the next
 * source is used.
 */
#include "core/app/Collection.h"

#include "core/runtime/Path.h"

namespace quillmere {

std::string NamedCollection(const std::string& argument, const std::string& variable) {
  return argument.empty() ? variable : argument;
}

std::string ShownCollection(const std::string& named, const std::string& programFolder) {
  // For example, an empty choice with program folder "/opt/q" yields "/opt/q", the separator, then
  // "Templates".
  return named.empty() ? programFolder + kPathSeparator + "Templates" : named;
}

}  // namespace quillmere
