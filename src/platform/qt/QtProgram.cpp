/*
 * Ties the Qt window to the program. The constructor builds the shell, the session, the form over
 * the window's controls and the dispatcher. Wire then points each control callback at the matching
 * form handler, run through the dispatcher, and the destructor clears them again. Start runs
 * Form_Load before the window is shown.
 */
#include "platform/qt/QtProgram.h"

namespace quillmere::qt {

QtProgram::QtProgram(Options options, QString collection)
    : shell_(options.opener ? QtShell(options.opener) : QtShell()),
      session_(&window_, options.messages, options.programFolder, std::move(collection)),
      form_(window_.ProgramControls(), Services{files_, pictures_, shell_, session_}),
      dispatcher_(session_) {
  // Messages from the shell are shown through the session, like the program's own messages.
  shell_.SetReporter(
      [this](const QString& message) { session_.ShowMessage(message.toStdString()); });
  Wire();
}

// A window event handler that enters the program through the dispatcher.
template <typename Handler>
auto QtProgram::Through(Handler handler) {
  // The arguments are passed on as lvalues, so a handler taking int& writes into the caller's
  // variable when the dispatcher runs it.
  return [this, handler](auto&&... args) { dispatcher_.Run([&] { handler(args...); }); };
}

void QtProgram::Wire() {
  frmMain& form = form_;
  window_.onResize = Through([&form] { form.Form_Resize(); });
  window_.picMain->onResize = Through([&form] { form.picMain_Resize(); });
  window_.picLogo->onResize = Through([&form] { form.picLogo_Resize(); });
  // After the form's handler runs, the strip is told its tabs changed so that it redraws from the
  // updated state.
  window_.picLogo->onMouseDown = Through([this, &form](int button, int shift, float x, float y) {
    form.picLogo_MouseDown(button, shift, x, y);
    window_.picLogo->TabsChanged();
  });
  QtTabStrip& strip = *window_.picLogo;
  // This callback does not go through the dispatcher: it only reads the form's state, skips empty
  // records and spans each rectangle from X1,Y1 to X2,Y2.
  strip.tabs = [&form] {
    std::vector<QtTabStrip::Tab> tabs;
    const ProgramState& state = form.State();
    for (const auto& record : state.AppTabs) {
      if (!record) continue;
      tabs.push_back({QString::fromStdString(record->Text),
                      QRectF(QPointF(record->X1.Value(), record->Y1.Value()),
                             QPointF(record->X2.Value(), record->Y2.Value())),
                      record->Activated});
    }
    return tabs;
  };
  strip.onKeyDown =
      Through([&form](int& keyCode, int shift) { form.picLogo_KeyDown(keyCode, shift); });
  strip.onPressTab = Through([&form](int index) { form.ActivateTab(index); });
  // keyCode is passed by reference: if the form sets it to 0, MainWindow::eventFilter treats the
  // key as used up and refreshes the strip.
  window_.onKeyDown =
      Through([&form](int& keyCode, int shift) { form.Form_KeyDown(keyCode, shift); });
  window_.Timer1.onTick = Through([&form] { form.Timer1_Timer(); });
  window_.ieCategory->onDownloadComplete = Through([&form] { form.ieCategory_DownloadComplete(); });
  window_.ieCategory->onTableClick = Through(
      [&form](const platform::ClickedElement& clicked) { form.tblCategory_onclick(clicked); });
  QtListView& list = *window_.lvwTemplate;
  list.onMouseDown = Through([&form](int button, int shift, float x, float y) {
    form.lvwTemplate_MouseDown(button, shift, x, y);
  });
  list.onItemClick = Through([&form](const std::string& key) { form.lvwTemplate_ItemClick(key); });
  list.onMouseUp = Through([&form](int button, int shift, float x, float y) {
    form.lvwTemplate_MouseUp(button, shift, x, y);
  });
  // The list passes the code by value, so these handlers cannot change it.
  list.onKeyDown =
      Through([&form](int keyCode, int shift) { form.lvwTemplate_KeyDown(keyCode, shift); });
  list.onKeyUp =
      Through([&form](int keyCode, int shift) { form.lvwTemplate_KeyUp(keyCode, shift); });
}

QtProgram::~QtProgram() { Unwire(); }

// Clears every callback that Wire set, since each one holds this or a reference to form_.
void QtProgram::Unwire() {
  window_.onResize = nullptr;
  window_.picMain->onResize = nullptr;
  window_.picLogo->onResize = nullptr;
  window_.picLogo->onMouseDown = nullptr;
  window_.picLogo->tabs = nullptr;
  window_.picLogo->onKeyDown = nullptr;
  window_.picLogo->onPressTab = nullptr;
  window_.onKeyDown = nullptr;
  window_.Timer1.onTick = nullptr;
  window_.ieCategory->onDownloadComplete = nullptr;
  window_.ieCategory->onTableClick = nullptr;
  QtListView& list = *window_.lvwTemplate;
  list.onMouseDown = list.onMouseUp = nullptr;
  list.onItemClick = nullptr;
  list.onKeyDown = list.onKeyUp = nullptr;
}

bool QtProgram::Start() {
  // A failed load stops start-up before the window is ever shown.
  if (!dispatcher_.Run([this] { form_.Form_Load(); })) return false;
  window_.show();
  // If the session has already ended, start-up fails after the window was shown, and StartupDone
  // is never called.
  if (session_.Ended()) return false;
  dispatcher_.StartupDone();
  return true;
}

}  // namespace quillmere::qt
