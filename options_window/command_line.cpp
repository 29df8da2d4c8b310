#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>

namespace {

constexpr auto kProgramName = "mwvcalgen";

struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help{{"h", "help"}, "Show this help and leave."};
  QCommandLineOption version{{"v", "version"}, "Show the version and leave."};

  Parser() {
    // Read "-reverse" as one word, as Qt does, rather than as -r -e -v ...,
    // which would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
  }

  QString HelpText() const {
    QString text = QString("Usage: %1 [options]\n").arg(kProgramName);
    text +=
        "Opens the Mindweave year planner window: choose the year and how each day's entry reads, see one entry "
        "previewed, and save the planner as a Mindweave model (.mwv) or a tabbed text outline (.txt). "
        "mwvcalgen-cli does the same from the command line.\n\nOptions:\n";
    QStringList columns;
    int widest = 0;
    for (const QCommandLineOption* option : {&help, &version}) {
      QStringList names;
      for (const QString& name : option->names()) names << (name.size() == 1 ? "-" : "--") + name;
      columns << names.join(", ");
      widest = std::max(widest, static_cast<int>(columns.back().size()));
    }
    int row = 0;
    for (const QCommandLineOption* option : {&help, &version}) {
      text += "  " + columns[row++].leftJustified(widest + 2) + option->description() + "\n";
    }
    text += "\nQt's own options, such as -platform NAME, -style NAME and -reverse, are accepted as well.\n";
    return text;
  }
};

WindowCommandLine Refusal(const QString& problem) {
  return {
      kWindowExitBadOption, {}, QString("%1: %2\n%1: run '%1 --help' for the options\n").arg(kProgramName, problem)};
}

}  // namespace

WindowCommandLine ReadInformationOptions(const QStringList& arguments) {
  Parser reader;
  // Qt's options are unknown words to this parser; they are no error here.
  reader.parser.parse(arguments);
  if (reader.parser.isSet(reader.help)) return {0, reader.HelpText(), {}};
  if (reader.parser.isSet(reader.version)) return {0, QString("%1 %2\n").arg(kProgramName, MWV_VERSION), {}};
  return {};
}

WindowCommandLine ReadWindowOptions(const QStringList& arguments) {
  Parser reader;
  if (!reader.parser.parse(arguments)) return Refusal(reader.parser.errorText());
  if (const QStringList words = reader.parser.positionalArguments(); !words.isEmpty()) {
    return Refusal(QString("'%1' is not an option; the window opens no files").arg(words.front()));
  }
  return ReadInformationOptions(arguments);
}
