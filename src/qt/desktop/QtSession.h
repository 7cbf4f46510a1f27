// The program's folder, the pending events, messages to the user and the end of the run.
#pragma once

#include <QString>
#include <functional>

#include "core/ports/Session.h"

class QWidget;

namespace quillmere::qt {

class QtSession : public platform::Session {
 public:
  using MessageSink = std::function<void(const QString&)>;

  // Messages go to a modal message box over the owner window unless a sink is given; the
  // program's folder is the executable's unless another is given. A chosen collection replaces
  // the one in the program's folder.
  explicit QtSession(QWidget* owner, MessageSink sink = {}, QString programFolder = {},
                     QString collection = {});

  // The folder that holds the page and the sample collection: the executable's own when they
  // lie there (the build tree, a copied folder), else the installed data folder relative to it.
  static QString DataFolderOf(const QString& executableFolder);

  std::string ProgramFolder() override;
  std::string ChosenCollection() override;
  void DoEvents() override;
  void ShowMessage(const std::string& text) override;
  void ReportError(const RuntimeError& error) override;
  void ReportBrokenPage(const std::string& page, const platform::PageFault& missing,
                        bool categoriesShown) override;
  void EndProgram() override;

  bool Ended() const { return ended_; }

 private:
  void Show(const QString& message);

  QWidget* owner_;
  MessageSink sink_;
  QString programFolder_;
  QString collection_;
  bool ended_ = false;
};

}  // namespace quillmere::qt
