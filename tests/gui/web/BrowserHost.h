// A browser of the program's in a window of its own, as the browser tests load their pages into
// it: each load that ends is counted, and the page's own world answers scripts.
#pragma once

#include <QSize>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <string>

#include "gui/Evaluate.h"
#include "qt/web/QtBrowser.h"

namespace quillmere::test {

struct BrowserHost {
  // A browser of the given size, filling its window; the browser's own size when none is given.
  explicit BrowserHost(QSize size = {}) {
    browser->onDownloadComplete = [this] { ++downloads; };
    if (size.isEmpty()) return;
    host.resize(size);
    browser->resize(size);
  }

  // Shows the window and loads the page at this path: true once that load has ended, whether
  // the page loaded or not, and no other load with it.
  [[nodiscard]] bool Load(const std::string& path) {
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) return false;
    const int before = downloads;
    browser->Navigate2(path);
    return QTest::qWaitFor([&] { return downloads == before + 1; }, 15000) &&
           downloads == before + 1;
  }

  // Runs a script in the page's own world; an invalid answer when the page gives none.
  QVariant Eval(const QString& script) const {
    return Evaluate(*browser->page(), script).value_or(QVariant());
  }

  QWidget host;
  qt::QtBrowser* browser = new qt::QtBrowser(&host);
  int downloads = 0;
};

// A listener on the loopback interface that counts the connections a page makes to it.
struct LoopbackListener {
  LoopbackListener() {
    listening = server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* connection = server.nextPendingConnection()) {
        ++arrived;
        connection->deleteLater();
      }
    });
  }

  QTcpServer server;
  bool listening = false;
  int arrived = 0;
};

}  // namespace quillmere::test
