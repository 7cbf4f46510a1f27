// Builds a Controls the one way the program allows, and, with SWAPPED_NAMES or PLAIN_LIST, two
// ways that swap the top and bottom bands and must not compile; with MISSING_MEMBER, one that
// leaves the top band out and must not compile either.
#include "core/app/Controls.h"

namespace quillmere {

// Build takes every control by reference and returns a Controls built in one of four ways, chosen
// by which macro is defined; only the unmarked way is meant to compile.
Controls Build(platform::Window& form, platform::PictureBox& picMain, platform::Frame& fraLeft,
               platform::PictureBox& picLogo, platform::Control& imgLogo,
               platform::Control& imgLogo2, platform::Frame& fraBottom, platform::Frame& fraTop,
               platform::ListView& lvwTemplate, platform::Browser& ieCategory,
               platform::Timer& timer, const platform::ImageList& imlTopButton,
               platform::ImageList& imlTemplate) {
#if defined(PLAIN_LIST)
  // The values are given by position, with fraTop in the place where the named form below has
  // fraBottom; the file's own note says this form must be refused.
  return Controls{form,      picMain,     fraLeft,    picLogo, imgLogo,      imgLogo2,   fraTop,
                  fraBottom, lvwTemplate, ieCategory, timer,   imlTopButton, imlTemplate};
#elif defined(SWAPPED_NAMES)
  // Here the designators name fraTop before fraBottom, which reverses the order in the compiling
  // branch. Designators out of declaration order are ill-formed in C++.
  return Controls{.Form = form,
                  .picMain = picMain,
                  .fraLeft = fraLeft,
                  .picLogo = picLogo,
                  .imgLogo = imgLogo,
                  .imgLogo2 = imgLogo2,
                  .fraTop = fraBottom,
                  .fraBottom = fraTop,
                  .lvwTemplate = lvwTemplate,
                  .ieCategory = ieCategory,
                  .Timer1 = timer,
                  .imlTopButton = imlTopButton,
                  .imlTemplate = imlTemplate};
#elif defined(MISSING_MEMBER)
  // Using fraTop here keeps an unused-parameter warning from being what stops the build, so the
  // failure comes from the omitted member.
  static_cast<void>(fraTop);
  return Controls{.Form = form,
                  .picMain = picMain,
                  .fraLeft = fraLeft,
                  .picLogo = picLogo,
                  .imgLogo = imgLogo,
                  .imgLogo2 = imgLogo2,
                  .fraBottom = fraBottom,
                  .lvwTemplate = lvwTemplate,
                  .ieCategory = ieCategory,
                  .Timer1 = timer,
                  .imlTopButton = imlTopButton,
                  .imlTemplate = imlTemplate};
#else
  // Each member is named once, in the order in which the compiling form requires it to be
  // declared.
  return Controls{.Form = form,
                  .picMain = picMain,
                  .fraLeft = fraLeft,
                  .picLogo = picLogo,
                  .imgLogo = imgLogo,
                  .imgLogo2 = imgLogo2,
                  .fraBottom = fraBottom,
                  .fraTop = fraTop,
                  .lvwTemplate = lvwTemplate,
                  .ieCategory = ieCategory,
                  .Timer1 = timer,
                  .imlTopButton = imlTopButton,
                  .imlTemplate = imlTemplate};
#endif
}

}  // namespace quillmere
