// Carries a click on the category table from the page to the program. The page reaches it
// through a web channel that lives in the program's own script world, out of reach of the
// page's scripts; it reports the element the click occurred on, since Chromium does not make a
// clicked cell the active element.
#pragma once

#include <QObject>
#include <QString>
#include <QWebEngineScript>
#include <functional>

namespace quillmere::qt {

class ClickBridge : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const QString& id, const QString& innerText)>;

  ClickBridge(Handler onClick, QObject* parent);

  // The name under which the channel publishes the bridge.
  static constexpr const char* kChannelName = "bridge";

  // The script that connects every new document to the bridge: the web channel's client
  // followed by a listener for clicks inside the element with the id "ItemClick".
  static QWebEngineScript Script();

 public Q_SLOTS:
  // Everything the page may call: the id and the text of the element clicked on.
  void click(const QString& id, const QString& innerText);

 private:
  Handler onClick_;
};

}  // namespace quillmere::qt
