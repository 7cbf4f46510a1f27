// The desktop's programs that open files, and the environment they run in: the user's, never the
// program's own settings.
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace quillmere::qt {

struct DesktopPrograms {
  // The opener, and the query for the application associated with a kind of file, by name
  // (looked up in PATH) or path. An empty query skips the question.
  QString open = QStringLiteral("xdg-open");
  QString query = QStringLiteral("xdg-mime");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

}  // namespace quillmere::qt
