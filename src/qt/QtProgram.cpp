#include "qt/QtProgram.h"

#include <QApplication>
#include <QKeyEvent>

#include "qt/QtEvents.h"

namespace quillmere::qt {

// Holds the user's input to the window while the program is busy with a handler (inside the
// event passes and page waits of a display), and delivers it afresh once the handler has
// returned: a click then lands on what the window shows by then, as in a single-threaded
// window that reads its input queue only between handlers.
class QtProgram::InputHold : public QObject {
 public:
  InputHold(QWidget& window, Dispatcher& dispatcher) : window_(window), dispatcher_(dispatcher) {
    qApp->installEventFilter(this);
  }
  ~InputHold() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
        break;
      default:
        return false;
    }
    if (!dispatcher_.Busy()) return false;
    QWidget* widget = WidgetOfWindow(receiver, window_);
    if (widget == nullptr) return false;
    dispatcher_.Hold(DeliverLater(*widget, *event));
    return true;
  }

 private:
  QWidget& window_;
  Dispatcher& dispatcher_;
};

QtProgram::QtProgram(const Options& options, QString collection)
    : shell_(options.opener ? QtShell(options.opener) : QtShell()),
      session_(&window_, options.messages, options.programFolder, std::move(collection)),
      form_(window_.ProgramControls(), Services{.files = files_,
                                                .pictures = pictures_,
                                                .shell = shell_,
                                                .session = session_,
                                                .tabFaces = *window_.picLogo}),
      dispatcher_(session_),
      inputHold_(std::make_unique<InputHold>(window_, dispatcher_)) {
  shell_.SetReporter(
      [this](const QString& message) { session_.ShowMessage(message.toStdString()); });
  Wire();
}

// A window event handler that enters the program through the dispatcher at once.
template <typename Handler>
auto QtProgram::Through(Handler handler) {
  return [this, handler](auto&&... args) { dispatcher_.Run([&] { handler(args...); }); };
}

// A user's action (or a tick, or a page's news) that enters the program once no other handler
// runs.
template <typename Handler>
auto QtProgram::Queued(Handler handler) {
  return
      [this, handler](auto... args) { dispatcher_.Post([handler, args...] { handler(args...); }); };
}

void QtProgram::Wire() {
  frmMain& form = form_;
  window_.onResize = Through([&form] { form.Form_Resize(); });
  window_.picMain->onResize = Through([&form] { form.picMain_Resize(); });
  window_.picLogo->onResize = Through([&form] { form.picLogo_Resize(); });
  window_.picLogo->onMouseDown = Queued([&form](int button, int shift, float x, float y) {
    form.picLogo_MouseDown(button, shift, x, y);
  });
  QtTabStrip& strip = *window_.picLogo;
  strip.onKeyDown =
      Through([&form](int& keyCode, int shift) { form.picLogo_KeyDown(keyCode, shift); });
  strip.onPressTab = Queued([&form](int index) { form.ActivateTab(index); });
  window_.onKeyDown =
      Through([&form](int& keyCode, int shift) { form.Form_KeyDown(keyCode, shift); });
  window_.Timer1.onTick = [this, &form] {
    dispatcher_.PostTick(window_.Timer1, [&form] { form.Timer1_Timer(); });
  };
  window_.ieCategory->onDownloadComplete = Queued([&form] { form.ieCategory_DownloadComplete(); });
  window_.ieCategory->onDocumentGone = Queued([&form] { form.ieCategory_DocumentGone(); });
  window_.ieCategory->onTableClick = Queued(
      [&form](const platform::ClickedElement& clicked) { form.tblCategory_onclick(clicked); });
  QtListView& list = *window_.lvwTemplate;
  list.onMouseDown = Queued([&form](int button, int shift, float x, float y) {
    form.lvwTemplate_MouseDown(button, shift, x, y);
  });
  list.onItemClick = Queued([&form](const std::string& key) { form.lvwTemplate_ItemClick(key); });
  list.onMouseUp = Queued([&form](int button, int shift, float x, float y) {
    form.lvwTemplate_MouseUp(button, shift, x, y);
  });
  list.onKeyDown =
      Queued([&form](int keyCode, int shift) { form.lvwTemplate_KeyDown(keyCode, shift); });
  list.onKeyUp =
      Queued([&form](int keyCode, int shift) { form.lvwTemplate_KeyUp(keyCode, shift); });
}

QtProgram::~QtProgram() { Unwire(); }

void QtProgram::Unwire() {
  inputHold_.reset();
  window_.onResize = nullptr;
  window_.picMain->onResize = nullptr;
  window_.picLogo->onResize = nullptr;
  window_.picLogo->onMouseDown = nullptr;
  window_.picLogo->onKeyDown = nullptr;
  window_.picLogo->onPressTab = nullptr;
  window_.onKeyDown = nullptr;
  window_.Timer1.onTick = nullptr;
  window_.ieCategory->onDownloadComplete = nullptr;
  window_.ieCategory->onDocumentGone = nullptr;
  window_.ieCategory->onTableClick = nullptr;
  QtListView& list = *window_.lvwTemplate;
  list.onMouseDown = list.onMouseUp = nullptr;
  list.onItemClick = nullptr;
  list.onKeyDown = list.onKeyUp = nullptr;
}

bool QtProgram::Start() {
  if (!dispatcher_.Run([this] { form_.Form_Load(); })) return false;
  window_.show();
  if (session_.Ended()) return false;
  dispatcher_.StartupDone();
  return true;
}

}  // namespace quillmere::qt
