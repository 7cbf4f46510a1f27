// The services of the desktop that the window uses: its files, pictures, shell and session, what
// the tab strip shows to the keyboard and to assistive technologies, and the threads the
// collection is read on.
#pragma once

#include "core/app/NamedMembersOnly.h"
#include "core/ports/Background.h"
#include "core/ports/FileSystem.h"
#include "core/ports/PictureLoader.h"
#include "core/ports/Session.h"
#include "core/ports/Shell.h"
#include "core/ports/TabFaces.h"

namespace quillmere {

// Built with designated initialisers only, as Controls is.
struct Services {
  [[no_unique_address]] NamedMembersOnly namedMembersOnly{};
  platform::FileSystem& files;
  platform::PictureLoader& pictures;
  platform::Shell& shell;
  platform::Session& session;
  platform::TabFaces& tabFaces;
  platform::Background& background;
};

}  // namespace quillmere
