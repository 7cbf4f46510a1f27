/*
 * Looks up a tab record, refusing an index outside the slots before touching the array.
 */
#include "app/ProgramState.h"

#include "runtime/RuntimeError.h"

namespace quillmere {

clsAppTab& ProgramState::Tab(Int16 index) const {
  if (index.Value() < 0 || index.Value() >= kTabSlots) throw errors::SubscriptOutOfRange();
  const auto& slot = AppTabs[static_cast<std::size_t>(index.Value())];
  // Slots stay empty until Form_Load fills them.
  if (!slot) throw errors::ObjectNotSet("AppTabs");
  return *slot;
}

}  // namespace quillmere
