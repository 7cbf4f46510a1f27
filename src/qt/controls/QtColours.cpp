/*
 * Converts program colours to QColor; system colours follow the current application palette.
 */
#include "qt/controls/QtColours.h"

#include <QGuiApplication>
#include <QPalette>

namespace quillmere::qt {

QColor ToQColor(Colour colour) {
  if (IsSystemColour(colour)) {
    const QPalette palette = QGuiApplication::palette();
    if (colour == kWindowText) return palette.color(QPalette::Text);
    // Any system colour other than window text reads as the palette's base colour.
    return palette.color(QPalette::Base);
  }
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

}  // namespace quillmere::qt
