#include "platform/qt/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <array>

#include "platform/qt/Pictures.h"
#include "platform/qt/QtEvents.h"

namespace quillmere::qt {

namespace {

constexpr Colour kBandColour = 0x00E7B49A;
constexpr Colour kStripColour = 0x00D8D8D8;

QtFrame* Band(QWidget* parent, float left, float top, float width, float height) {
  auto* band = new QtFrame(parent);
  band->SetBackColor(kBandColour);
  band->Move(left, top, width, height);
  return band;
}

}  // namespace

MainWindow::MainWindow() : imlTopButton(TopButtonPictures()) {
  setWindowTitle(QStringLiteral("Quillmere"));
  setWindowIcon(WindowIcon());
  // The design-time client area; Form_Load sets the size the window starts with.
  setGeometry(ToPixels(540), ToPixels(1050), ToPixels(8025), ToPixels(7065));

  picMain = new QtPictureBox(this, kBandColour, kWindowText);
  picMain->Move(-120, 0, 7335, 6975);
  fraLeft = Band(picMain, 0, 2040, 100, 4665);
  picLogo = new QtTabStrip(picMain, kStripColour, kWindowText);
  picLogo->Move(0, 0, 6375, 1455);
  imgLogo = new QtImage(picLogo, BannerPicture(), false);
  imgLogo2 = new QtImage(picLogo, BannerFillerPicture(), true);
  imgLogo2->Move(4680, 0, 1080, 975);
  fraBottom = Band(picMain, 600, 6120, 2175, 100);
  fraTop = Band(picMain, 720, 1440, 2175, 100);
  lvwTemplate = new QtListView(picMain);
  lvwTemplate->Move(3120, 1560, 3855, 4455);
  ieCategory = new QtBrowser(picMain);
  ieCategory->Move(120, 1560, 2775, 4455);

  // The bands lie over the browser: its edges are tucked under them.
  fraLeft->raise();
  fraTop->raise();
  fraBottom->raise();

  for (QWidget* band : {static_cast<QWidget*>(fraLeft), static_cast<QWidget*>(fraTop),
                        static_cast<QWidget*>(fraBottom), static_cast<QWidget*>(imgLogo),
                        static_cast<QWidget*>(imgLogo2)}) {
    band->setFocusPolicy(Qt::NoFocus);
  }
  // The keyboard goes round the strip, the category page and the template list.
  lvwTemplate->setAccessibleName(QCoreApplication::translate("MainWindow", "Templates"));
  ieCategory->setAccessibleName(QCoreApplication::translate("MainWindow", "Categories"));
  setTabOrder(picLogo, ieCategory);
  setTabOrder(ieCategory, lvwTemplate);
  setTabOrder(lvwTemplate, picMain);
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !onKeyDown) return false;
  // Only the first delivery, to the control with the focus: an unused key travels on to its
  // parents, and must not be looked at twice.
  QWidget* widget = WidgetOfWindow(watched, *this);
  QWidget* focus = QApplication::focusWidget();
  if (widget == nullptr || widget != (focus ? focus : this)) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  int keyCode = KeyCodeOf(key->key());
  if (keyCode == 0) return false;
  onKeyDown(keyCode, ShiftOf(key->modifiers()));
  if (keyCode != 0) return false;
  picLogo->TabsChanged();
  return true;
}

bool MainWindow::focusNextPrevChild(bool next) {
  // Tab goes round the strip, the category page and the template list. The page's own parts
  // come and go with its loads, so the order is kept here rather than in Qt's focus chain; the
  // page hands the focus on here when Tab leaves its last cell.
  const std::array<QWidget*, 3> order{picLogo, ieCategory, lvwTemplate};
  QWidget* focus = QApplication::focusWidget();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (focus != order[i] && (focus == nullptr || !order[i]->isAncestorOf(focus))) continue;
    const std::size_t to = (i + (next ? 1 : order.size() - 1)) % order.size();
    order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return QtWindow::focusNextPrevChild(next);
}

Controls MainWindow::ProgramControls() {
  return Controls{*this,     *picMain,     *fraLeft,   *picLogo,     *imgLogo,
                  *imgLogo2, *fraBottom,   *fraTop,    *lvwTemplate, *ieCategory,
                  Timer1,    imlTopButton, imlTemplate};
}

}  // namespace quillmere::qt
