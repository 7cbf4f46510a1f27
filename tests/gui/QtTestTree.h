// The tree of test files for the tests of the Qt platform: its paths as Qt gives them, with
// the names a temporary folder of Qt's has, so that either serves the same code.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "fakes/TestTree.h"

namespace quillmere::test {

class QtTestTree : public TestTree {
 public:
  using TestTree::TestTree;

  QString path() const { return QFile::decodeName(QByteArray::fromStdString(Path())); }
  QString filePath(const QString& relative) const { return path() + "/" + relative; }
  // Writes a file, and the folders above it; returns its path.
  QString Write(const QString& relative, const QByteArray& bytes = "template") {
    return QFile::decodeName(QByteArray::fromStdString(
        TestTree::Write(QFile::encodeName(relative).toStdString(), bytes.toStdString())));
  }
};

}  // namespace quillmere::test
