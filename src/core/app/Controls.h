// The window and the controls on it, as the platform built them: what frmMain is handed to
// work on.
#pragma once

#include "core/app/NamedMembersOnly.h"
#include "core/ports/Browser.h"
#include "core/ports/Frame.h"
#include "core/ports/ImageList.h"
#include "core/ports/ListView.h"
#include "core/ports/PictureBox.h"
#include "core/ports/Timer.h"
#include "core/ports/Window.h"

namespace quillmere {

// Several members share a type (three bands, two images, two picture boxes), so a list of them
// in the wrong order would compile and swap two controls on the screen. A Controls is therefore
// built with designated initialisers only, one per member (`.fraTop = ..., .lvwTemplate = ...`),
// and the compiler holds to it: a plain list does not compile (NamedMembersOnly), designators out
// of the declaration order are an error, and so is a member left out (an unbound reference).
struct Controls {
  [[no_unique_address]] NamedMembersOnly namedMembersOnly{};
  platform::Window& Form;
  platform::PictureBox& picMain;
  platform::Frame& fraLeft;
  platform::PictureBox& picLogo;
  platform::Control& imgLogo;
  platform::Control& imgLogo2;
  platform::Frame& fraBottom;
  platform::Frame& fraTop;
  platform::ListView& lvwTemplate;
  platform::Browser& ieCategory;
  platform::Timer& Timer1;
  const platform::ImageList& imlTopButton;
  platform::ImageList& imlTemplate;
};

}  // namespace quillmere
