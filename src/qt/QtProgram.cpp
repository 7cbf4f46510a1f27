#include "qt/QtProgram.h"

#include <QApplication>
#include <QKeyEvent>

#include "qt/controls/QtEvents.h"

namespace quillmere::qt {

namespace {

// The desktop's own programs, run in the environment given.
DesktopPrograms DesktopOf(const QProcessEnvironment& environment) {
  DesktopPrograms programs;
  programs.environment = environment;
  return programs;
}

}  // namespace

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
    : shell_(options.opener ? QtShell(options.opener) : QtShell(DesktopOf(options.environment))),
      session_(&window_, options.messages, options.programFolder, std::move(collection)),
      form_(window_.ProgramControls(), Services{.files = files_,
                                                .pictures = pictures_,
                                                .shell = shell_,
                                                .session = session_,
                                                .tabFaces = *window_.picLogo,
                                                .background = background_}),
      dispatcher_(session_),
      background_(window_, [this](std::function<void()> f) { dispatcher_.Post(std::move(f)); }),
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

// Sets one of the window's handlers, and keeps what cuts it off again: each handler is named
// once, and the program cuts off every one it set.
template <typename Slot, typename Handler>
void QtProgram::Connect(Slot& slot, Handler handler) {
  slot = std::move(handler);
  cuts_.emplace_back([&slot] { slot = nullptr; });
}

void QtProgram::Wire() {
  frmMain& form = form_;
  Connect(window_.onResize, Through([&form] { form.Form_Resize(); }));
  Connect(window_.picMain->onResize, Through([&form] { form.picMain_Resize(); }));
  QtTabStrip& strip = *window_.picLogo;
  Connect(strip.onResize, Through([&form] { form.picLogo_Resize(); }));
  Connect(strip.onMouseDown, Queued([&form](int button, int shift, float x, float y) {
            form.picLogo_MouseDown(button, shift, x, y);
          }));
  Connect(strip.onKeyDown,
          Through([&form](int& keyCode, int shift) { form.picLogo_KeyDown(keyCode, shift); }));
  Connect(strip.onPressTab, Queued([&form](int index) { form.ActivateTab(index); }));
  Connect(window_.onKeyDown,
          Through([&form](int& keyCode, int shift) { form.Form_KeyDown(keyCode, shift); }));
  Connect(window_.Timer1.onTick, [this, &form] {
    dispatcher_.PostTick(window_.Timer1, [&form] { form.Timer1_Timer(); });
  });
  QtBrowser& browser = *window_.ieCategory;
  Connect(browser.onDownloadComplete, Queued([&form] { form.ieCategory_DownloadComplete(); }));
  Connect(browser.onDocumentGone, Queued([&form] { form.ieCategory_DocumentGone(); }));
  Connect(browser.onTableClick, Queued([&form](const platform::ClickedElement& clicked) {
            form.tblCategory_onclick(clicked);
          }));
  QtListView& list = *window_.lvwTemplate;
  Connect(list.onMouseDown, Queued([&form](int button, int shift, float x, float y) {
            form.lvwTemplate_MouseDown(button, shift, x, y);
          }));
  Connect(list.onItemClick,
          Queued([&form](const std::string& key) { form.lvwTemplate_ItemClick(key); }));
  Connect(list.onItemDblClick,
          Queued([&form](const std::string& key) { form.lvwTemplate_ItemDblClick(key); }));
  Connect(list.onMouseUp, Queued([&form](int button, int shift, float x, float y) {
            form.lvwTemplate_MouseUp(button, shift, x, y);
          }));
  Connect(list.onKeyDown,
          Queued([&form](int keyCode, int shift) { form.lvwTemplate_KeyDown(keyCode, shift); }));
  Connect(list.onKeyUp,
          Queued([&form](int keyCode, int shift) { form.lvwTemplate_KeyUp(keyCode, shift); }));
}

QtProgram::~QtProgram() {
  Unwire();
  // The list's rows and the image list's pictures are made on demand by the form, from the disk;
  // both go before the window does, so the rows go first.
  QtListView& list = *window_.lvwTemplate;
  list.Clear();
  list.SetIcons(nullptr);
  window_.imlTemplate.Clear();
}

void QtProgram::Unwire() {
  inputHold_.reset();
  for (const auto& cut : cuts_) cut();
  cuts_.clear();
}

bool QtProgram::Start() {
  if (!dispatcher_.Run([this] { form_.Form_Load(); })) return false;
  window_.show();
  if (session_.Ended()) return false;
  dispatcher_.StartupDone();
  return true;
}

}  // namespace quillmere::qt
