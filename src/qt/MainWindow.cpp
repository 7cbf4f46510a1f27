#include "qt/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <array>

#include "core/app/FormDesign.h"
#include "qt/controls/QtEvents.h"
#include "qt/images/Pictures.h"

namespace quillmere::qt {

namespace {

constexpr const design::WindowDesign& kDesign = design::kFormDesign;

template <typename Control>
void Place(Control& control, const design::Placement& place) {
  control.Move(place.Left, place.Top, place.Width, place.Height);
}

QtFrame* Band(QWidget* parent, const design::BandDesign& band) {
  auto* frame = new QtFrame(parent);
  frame->SetBackColor(band.BackColor);
  Place(*frame, band.place);
  return frame;
}

QtImage* Image(QWidget* parent, const QPixmap& picture, const design::ImageDesign& image) {
  auto* control = new QtImage(parent, picture, image.Stretch);
  // An image that is not stretched keeps its picture's size.
  if (image.Stretch) Place(*control, image.place);
  return control;
}

}  // namespace

MainWindow::MainWindow() : Timer1(kDesign.Timer1.Interval), imlTopButton(TopButtonPictures()) {
  setWindowTitle(QString::fromUtf8(kDesign.Caption));
  setWindowIcon(WindowIcon());
  // The design-time client area; Form_Load sets the size the window starts with.
  setGeometry(ToPixels(kDesign.ClientArea.Left), ToPixels(kDesign.ClientArea.Top),
              ToPixels(kDesign.ClientArea.Width), ToPixels(kDesign.ClientArea.Height));
  Timer1.SetEnabled(kDesign.Timer1.Enabled);

  picMain = new QtPictureBox(this, kDesign.picMain.BackColor, kDesign.picMain.ForeColor);
  Place(*picMain, kDesign.picMain.place);
  // The browser first: making it starts the browser's engine and its helper processes, which
  // then start while the rest of the window is made.
  ieCategory = new QtBrowser(picMain);
  Place(*ieCategory, kDesign.ieCategory);
  fraLeft = Band(picMain, kDesign.fraLeft);
  picLogo = new QtTabStrip(picMain, kDesign.picLogo.BackColor, kDesign.picLogo.ForeColor);
  Place(*picLogo, kDesign.picLogo.place);
  imgLogo = Image(picLogo, BannerPicture(), kDesign.imgLogo);
  imgLogo2 = Image(picLogo, BannerFillerPicture(), kDesign.imgLogo2);
  fraBottom = Band(picMain, kDesign.fraBottom);
  fraTop = Band(picMain, kDesign.fraTop);
  lvwTemplate = new QtListView(picMain);
  fraFind = new QtFindBar(*lvwTemplate);
  Place(*lvwTemplate, kDesign.lvwTemplate);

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

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // The image list goes before the controls, the list that draws from it among them.
  lvwTemplate->SetIcons(nullptr);
}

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
  return keyCode == 0;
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
  return Controls{.Form = *this,
                  .picMain = *picMain,
                  .fraLeft = *fraLeft,
                  .picLogo = *picLogo,
                  .imgLogo = *imgLogo,
                  .imgLogo2 = *imgLogo2,
                  .fraBottom = *fraBottom,
                  .fraTop = *fraTop,
                  .lvwTemplate = *lvwTemplate,
                  .ieCategory = *ieCategory,
                  .Timer1 = Timer1,
                  .imlTopButton = imlTopButton,
                  .imlTemplate = imlTemplate};
}

}  // namespace quillmere::qt
