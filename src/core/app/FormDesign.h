// The window's design-time data: its caption, its client area, and where each control stands and
// which colours it has when the window is built, before Form_Load and the layout change them.
// The Qt window builds itself from this one table and the fakes of the tests place themselves by
// it, so the real window and the program on fakes start alike.
#pragma once

#include "core/runtime/Colour.h"

namespace quillmere::design {

// A control's place in its container, in twips.
struct Placement {
  float Left;
  float Top;
  float Width;
  float Height;
};

struct PictureBoxDesign {
  Placement place;
  Colour BackColor;
  Colour ForeColor;
};

// A frame used as a band: a flat, borderless area of one colour.
struct BandDesign {
  Placement place;
  Colour BackColor;
};

struct ImageDesign {
  // A picture that is not stretched gives the control its own size, which this records.
  Placement place;
  bool Stretch;
};

struct TimerDesign {
  int Interval;  // milliseconds
  bool Enabled;
};

struct WindowDesign {
  const char* Caption;
  // The client area; Form_Load sets the outer size the window starts with, so only the origin
  // survives.
  Placement ClientArea;
  TimerDesign Timer1;
  PictureBoxDesign picMain;
  BandDesign fraLeft;
  PictureBoxDesign picLogo;
  ImageDesign imgLogo;
  ImageDesign imgLogo2;
  BandDesign fraBottom;
  BandDesign fraTop;
  Placement lvwTemplate;
  Placement ieCategory;
};

inline constexpr Colour kBandColour = 0x00E7B49A;  // red 154, green 180, blue 231
inline constexpr Colour kStripColour = 0x00D8D8D8;

// The members are in the window's creation order within each container.
inline constexpr WindowDesign kFormDesign{
    .Caption = "Quillmere",
    .ClientArea = {.Left = 540, .Top = 1050, .Width = 8025, .Height = 7065},
    .Timer1 = {.Interval = 2, .Enabled = false},
    .picMain = {.place = {.Left = -120, .Top = 0, .Width = 7335, .Height = 6975},
                .BackColor = kBandColour,
                .ForeColor = kWindowText},
    .fraLeft = {.place = {.Left = 0, .Top = 2040, .Width = 100, .Height = 4665},
                .BackColor = kBandColour},
    .picLogo = {.place = {.Left = 0, .Top = 0, .Width = 6375, .Height = 1455},
                .BackColor = kStripColour,
                .ForeColor = kWindowText},
    // The banner: a bitmap of 528 x 65 pixels.
    .imgLogo = {.place = {.Left = 0, .Top = 0, .Width = 7920, .Height = 975}, .Stretch = false},
    // The banner's filler, stretched to the strip's right edge by the layout.
    .imgLogo2 = {.place = {.Left = 4680, .Top = 0, .Width = 1080, .Height = 975}, .Stretch = true},
    .fraBottom = {.place = {.Left = 600, .Top = 6120, .Width = 2175, .Height = 100},
                  .BackColor = kBandColour},
    .fraTop = {.place = {.Left = 720, .Top = 1440, .Width = 2175, .Height = 100},
               .BackColor = kBandColour},
    .lvwTemplate = {.Left = 3120, .Top = 1560, .Width = 3855, .Height = 4455},
    .ieCategory = {.Left = 120, .Top = 1560, .Width = 2775, .Height = 4455},
};

}  // namespace quillmere::design
