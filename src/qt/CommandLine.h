// What a run is asked on its command line and in its environment: the template collection to
// show (`quillmere [FOLDER]` or QUILLMERE_TEMPLATES), or only the help or the version.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quillmere::qt {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  // The chosen collection as an absolute path, or empty for the one beside the program.
  QString collection;
  // The help or version text to print, or why the command line was refused.
  QString text;
};

// Reads the arguments (the program's name first) and QUILLMERE_TEMPLATES; an argument wins over
// the variable.
CommandLine ReadCommandLine(const QStringList& arguments, const QProcessEnvironment& environment);

// Why the chosen collection cannot be shown (it is missing or not a folder), or empty. It asks
// the disk, which may be a file server that is slow or stopped answering: never asked on the
// window's thread.
QString CollectionProblem(const QString& collection);

}  // namespace quillmere::qt
