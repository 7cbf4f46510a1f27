// The embedded browser of the category pane: a web view placed in twips that loads the local
// category page, hands the program its document and reports clicks on the category table.
#pragma once

#include <QWebEngineView>
#include <functional>
#include <memory>

#include "platform/Browser.h"
#include "platform/qt/QtPlaced.h"

class QWebChannel;
class QWebEngineProfile;

namespace quillmere::qt {

class ClickBridge;
class LockedPage;
class QtDocument;

class QtBrowser : public QWebEngineView, public QtPlaced<platform::Browser> {
 public:
  explicit QtBrowser(QWidget* parent = nullptr);
  ~QtBrowser() override;

  void Navigate2(const std::string& path) override;
  platform::Document* GetDocument() override;

  // A load the program asked for has ended, loaded or failed.
  std::function<void()> onDownloadComplete;
  // The user clicked inside the category table; carries the element clicked on.
  std::function<void(const platform::ClickedElement&)> onTableClick;

 private:
  QWebEngineProfile* profile_;
  LockedPage* page_;
  QWebChannel* channel_;
  ClickBridge* bridge_;
  std::unique_ptr<QtDocument> document_;
  bool loaded_ = false;
  QMetaObject::Connection loading_;
};

}  // namespace quillmere::qt
