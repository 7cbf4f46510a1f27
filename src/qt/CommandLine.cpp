/*
 * Turns the program's arguments and environment into one CommandLine: help, version, a refusal
 * with its message, or a run with the chosen template collection. Help and version are answered
 * first, then parse errors and extra folders are refused, and the FOLDER argument or
 * QUILLMERE_TEMPLATES value goes to NamedCollection, whose answer is made absolute.
 */
#include "qt/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/app/Collection.h"

namespace quillmere::qt {

namespace {

// An absolute path, so that what the shell is handed later does not depend on the folder the
// program was started in; the path is otherwise left as written.
QString Absolute(QString folder) {
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  // Trailing slashes go first but a lone "/" is kept, so "tpl//" becomes "tpl" and then an
  // absolute path under the current folder.
  return QDir::isAbsolutePath(folder) ? folder : QDir::current().absoluteFilePath(folder);
}

}  // namespace

// An empty string means the path is an existing folder; existence is tested before kind, so a
// missing path gets the first message.
QString CollectionProblem(const QString& collection) {
  const QFileInfo info(collection);
  if (!info.exists())
    return QCoreApplication::translate("CommandLine", "The template folder \"%1\" does not exist.")
        .arg(collection);
  if (!info.isDir())
    return QCoreApplication::translate("CommandLine",
                                       "\"%1\" is not a folder, so it holds no templates.")
        .arg(collection);
  return {};
}

CommandLine ReadCommandLine(const QStringList& arguments, const QProcessEnvironment& environment) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine",
      "Browse a collection of office document templates and open them.\n"
      "Without FOLDER the collection named by QUILLMERE_TEMPLATES is shown, and without that "
      "the one installed with the program."));
  parser.addPositionalArgument(
      QCoreApplication::translate("CommandLine", "FOLDER"),
      QCoreApplication::translate(
          "CommandLine",
          "The template collection: a folder with one folder per application (Word, Excel, "
          "PowerPoint, Access, The Web) and in each one folder per category."),
      QCoreApplication::translate("CommandLine", "[FOLDER]"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();

  CommandLine line;
  // Help and version are answered even beside options the parser does not know (the toolkit's
  // own, before the window's application has taken them away).
  const bool parsed = parser.parse(arguments);
  // The help option also adds --help-all, which is checked by name since only --help has an option
  // object here.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    line.action = CommandLine::Action::ShowHelp;
    line.text = parser.helpText();
    return line;
  }
  if (parser.isSet(version)) {
    line.action = CommandLine::Action::ShowVersion;
    line.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                QCoreApplication::applicationVersion() + QLatin1Char('\n');
    return line;
  }
  // A parse error counts only after help and version, so "--help --unknown" still shows the help.
  if (!parsed) {
    line.action = CommandLine::Action::Refuse;
    line.text = parser.errorText();
    return line;
  }
  const QStringList folders = parser.positionalArguments();
  if (folders.size() > 1) {
    line.action = CommandLine::Action::Refuse;
    line.text = QCoreApplication::translate("CommandLine",
                                            "Give one template folder at most; %1 were given.")
                    .arg(folders.size());
    return line;
  }
  // Both values cross as local 8-bit bytes through encodeName and back through decodeName, so a
  // name not in UTF-8 keeps its bytes; an absent FOLDER is passed as empty.
  const QString chosen = QFile::decodeName(QByteArray::fromStdString(NamedCollection(
      QFile::encodeName(folders.isEmpty() ? QString() : folders.front()).toStdString(),
      QFile::encodeName(environment.value(QStringLiteral("QUILLMERE_TEMPLATES"))).toStdString())));
  // An empty choice returns the line with no collection set.
  if (chosen.isEmpty()) return line;
  line.collection = Absolute(chosen);
  return line;
}

}  // namespace quillmere::qt
