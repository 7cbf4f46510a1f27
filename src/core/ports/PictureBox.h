// A picture box: a container with a drawing surface that keeps what is drawn on it.
#pragma once

#include <string>

#include "core/ports/Frame.h"
#include "core/ports/Picture.h"

namespace quillmere::platform {

class PictureBox : public Frame {
 public:
  // Inner size, in twips.
  virtual float ScaleWidth() const = 0;
  virtual float ScaleHeight() const = 0;

  // Rectangles between two corner points, both corners included.
  virtual void FillRect(float x1, float y1, float x2, float y2, Colour colour) = 0;
  virtual void OutlineRect(float x1, float y1, float x2, float y2, Colour colour) = 0;
  virtual void SetFont(const std::string& name, float points, bool bold) = 0;
  // Draws the picture at its natural size, its top-left corner at (x, y).
  virtual void DrawPicture(const Picture& picture, float x, float y) = 0;
  // Prints text in the foreground colour, its top-left corner at (x, y).
  virtual void Print(float x, float y, const std::string& text) = 0;
};

}  // namespace quillmere::platform
