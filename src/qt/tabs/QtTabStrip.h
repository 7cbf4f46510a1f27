// The tab strip: the picture box the program paints its application tabs on. It also takes the
// keyboard focus, marks the focused tab, and shows assistive technologies the painted tabs as a
// list of page tabs.
#pragma once

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "core/ports/TabFaces.h"
#include "qt/controls/QtPictureBox.h"

namespace quillmere::qt {

class QtTabStrip : public QtPictureBox, public platform::TabFaces {
  Q_OBJECT

 public:
  // A tab as the program last laid it out, its rectangle in twips of the strip.
  struct Tab {
    QString name;
    QRectF twips;
    bool active = false;
  };

  QtTabStrip(QWidget* parent, Colour backColor, Colour foreColor);

  const std::vector<Tab>& Tabs() const { return tabs_; }
  int ActiveIndex() const;
  // A tab's rectangle in pixels of the strip.
  QRect PixelRect(int index) const;
  // The tabs as the program has laid them out: repaints the focus mark and, when the active tab
  // is another, tells assistive technologies which tab is now selected.
  void ShowTabs(const std::vector<platform::TabFace>& tabs) override;

  // A key pressed while the strip has the focus; a key the program took comes back as 0.
  std::function<void(int& keyCode, int shift)> onKeyDown;
  // An assistive technology pressed a tab.
  std::function<void(int index)> onPressTab;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void NotifyFocus();

  std::vector<Tab> tabs_;
  int notifiedActive_ = -1;
};

}  // namespace quillmere::qt
