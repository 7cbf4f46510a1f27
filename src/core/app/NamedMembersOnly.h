// A mark that makes a struct of references buildable only with designated initialisers.
#pragma once

namespace quillmere {

// Put first in a struct, with `{}` as its initialiser: a designated initialiser passes over it,
// while a plain list would have to start with one and cannot, as nothing converts to it. So a
// list of members given in the wrong order, which would compile where two members share a type,
// does not compile at all.
struct NamedMembersOnly {
  explicit NamedMembersOnly() = default;
};

}  // namespace quillmere
