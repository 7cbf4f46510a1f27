// One office application of the tab strip: its name, template extensions, colours, default
// picture, the rectangle of its tab and whether it is the active application.
#pragma once

#include <cstdint>
#include <string>

#include "core/runtime/Checked.h"
#include "core/runtime/Colour.h"

namespace quillmere {

namespace platform {
class PictureBox;
class ImageList;
}  // namespace platform

// Tab coordinates, in twips of the strip. Wider than 16 bits so that a strip as wide as any
// real screen still fits.
using TabCoord = Int32;

class clsAppTab {
 public:
  TabCoord X1;
  TabCoord Y1;
  TabCoord X2;
  TabCoord Y2;
  std::string Text;
  bool Activated = false;
  Colour BackColor = 0;
  std::string StyleColor;
  Colour BottomColor = 0;
  std::string Extension;
  std::string Extension2;
  std::string Extension3;
  std::string DefaultIcon;
  std::string FontColor;

  // Fills the record for one of the known application names (exact, case-sensitive); raises
  // error 1 for any other name.
  void Initial(std::string str);

  // Places this tab with its right edge 45 twips left of RightX and leaves in RightX this tab's
  // left edge, where the space for the next tab to the left ends.
  void CalCoordinator(TabCoord& RightX);
  // Erases the tab band of the whole strip and paints its dark stripe and bottom rule.
  void CleanAll(platform::PictureBox& picLogo) const;
  // Paints this tab: outline, face, picture and label.
  void Show(platform::PictureBox& picLogo, const platform::ImageList& imlTopButton) const;

 private:
  static std::string RgbToHex(std::int32_t red, std::int32_t green, std::int32_t blue);
};

}  // namespace quillmere
