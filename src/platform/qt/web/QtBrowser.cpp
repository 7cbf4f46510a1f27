#include "platform/qt/web/QtBrowser.h"

#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

#include "platform/qt/web/ClickBridge.h"
#include "platform/qt/web/LockedPage.h"
#include "platform/qt/web/QtDocument.h"

namespace quillmere::qt {

QtBrowser::QtBrowser(QWidget* parent)
    : QWebEngineView(parent),
      QtPlaced<platform::Browser>(this),
      // A profile without a storage name is off the record: nothing of the page reaches the disk.
      profile_(new QWebEngineProfile(this)),
      page_(new LockedPage(profile_, this)),
      channel_(new QWebChannel(this)),
      bridge_(new ClickBridge(
          [this](const QString& id, const QString& innerText) {
            if (onTableClick) onTableClick({id.toStdString(), innerText.toStdString()});
          },
          this)),
      document_(std::make_unique<QtDocument>(*page_)) {
  channel_->registerObject(QString::fromUtf8(ClickBridge::kChannelName), bridge_);
  page_->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
  page_->scripts().insert(ClickBridge::Script());
  setPage(page_);
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::NoContextMenu);

  // A navigation the page refused still starts and stops a load here (net::ERR_ABORTED). That
  // is no load of the program's, and the document it holds is still good, so only loads that
  // succeeded or failed are reported. (A load that a newer Navigate2 replaces before it ends is
  // not reported at all; the newer one is.)
  loading_ = connect(page_, &QWebEnginePage::loadingChanged, this,
                     [this](const QWebEngineLoadingInfo& info) {
                       if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus &&
                           info.status() != QWebEngineLoadingInfo::LoadFailedStatus) {
                         return;
                       }
                       loaded_ = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
                       if (onDownloadComplete) onDownloadComplete();
                     });
}

QtBrowser::~QtBrowser() {
  // Nothing of the page reaches the program once the browser is going. The page must go before
  // its profile.
  disconnect(loading_);
  delete page_;
  delete profile_;
}

void QtBrowser::Navigate2(const std::string& path) {
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
  page_->Allow(url);
  page_->load(url);
}

platform::Document* QtBrowser::GetDocument() { return loaded_ ? document_.get() : nullptr; }

}  // namespace quillmere::qt
