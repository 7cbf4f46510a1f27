// Carries a click on the category table from the page to the program. The page reaches it
// through a web channel that lives in the program's own script world, out of reach of the
// page's scripts; it reports the element the click occurred on, since Chromium does not make a
// clicked cell the active element. The same channel tells the program when a new document is
// ready for it: an answer that travels as a message cannot be held back the way the first
// script run on a fresh document can be.
#pragma once

#include <QObject>
#include <QString>
#include <QWebEngineScript>
#include <functional>

namespace quillmere::qt {

class ClickBridge : public QObject {
  Q_OBJECT

 public:
  // The element clicked on, and how many tables the program had written into the document when
  // the click was made (kTableUnknown when the caller did not say).
  static constexpr int kTableUnknown = -1;
  using Handler = std::function<void(const QString& id, const QString& innerText, int tables)>;

  ClickBridge(Handler onClick, std::function<void()> onReady, QObject* parent);

  // The name under which the channel publishes the bridge.
  static constexpr const char* kChannelName = "bridge";

  // The script that connects every new document to the bridge: the web channel's client
  // followed by a listener for clicks inside the category table.
  static QWebEngineScript Script();

 public Q_SLOTS:
  // Everything the program's script world calls: the element clicked on, and that the document
  // has been parsed and the channel is up.
  void clickOn(const QString& id, const QString& innerText, int tables);
  // A click whose table is not known, taken to be on the table shown.
  void click(const QString& id, const QString& innerText);
  void ready();
  // The answer, as JSON, to the batch of document operations sent under this serial number.
  void answer(int serial, const QString& result);

 Q_SIGNALS:
  // Hands the program's script world a batch of document operations, as JSON, and how many
  // tables the program wrote into the documents shown before this one.
  void run(int serial, int tablesBefore, const QString& steps);

 public:
  std::function<void(int serial, const QString& result)> onAnswer;

 private:
  Handler onClick_;
  std::function<void()> onReady_;
};

}  // namespace quillmere::qt
