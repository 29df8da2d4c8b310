#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The window program's own options, --help and --version. Qt's options
// (-platform, -style and the like) belong to the QApplication, which takes
// them out of the arguments when it starts.

inline constexpr int kWindowExitBadOption = 2;

struct WindowCommandLine {
  std::optional<int> exitCode;  // set: print the texts and leave, with no window
  QString standardOutput;
  QString standardError;
};

// Answers --help and --version, which must work with no display: reads the
// whole argv (program name first) before any application object exists, and
// leaves every other word alone, since Qt's options are still among them.
WindowCommandLine ReadInformationOptions(const QStringList& arguments);

// Reads the arguments left once the QApplication has taken Qt's options out
// (QCoreApplication::arguments()): any word still there is refused.
WindowCommandLine ReadWindowOptions(const QStringList& arguments);
