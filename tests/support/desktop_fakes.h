#pragma once

#include <QColor>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "date_separator.h"
#include "default_year.h"
#include "fake_dialogs.h"
#include "file_output.h"
#include "desktop_ports.h"

// Stand-ins for the desktop, answering as a test tells them to: the window
// tests and the keystroke benchmark drive the real window with them. The
// fake dialogs (fake_dialogs.h) serve the core's tests too.

struct FakeToday final : mwv::TodaySource {
  mwv::CivilDate date{2025, 6, 30};
  mwv::CivilDate Today() const override { return date; }
};

struct SettableSeparator final : mwv::DateSeparatorSource {
  std::string separator = "/";
  bool fail = false;
  std::string DateSeparator() const override {
    if (fail) throw std::runtime_error("the regional settings cannot be read");
    return separator;
  }
};

struct FakeColourDialog final : ColourDialog {
  std::optional<QColor> answer;  // nothing: the user cancels
  std::vector<QColor> customsOnOpening;
  QColor start;
  int runs = 0;
  std::optional<QColor> Pick(const QColor& startColour, std::vector<QColor>& customColours) override {
    ++runs;
    start = startColour;
    customsOnOpening = customColours;
    if (answer) customColours.push_back(*answer);  // the user also saves it as a custom colour
    return answer;
  }
};

struct FakeDatesFilePicker final : DatesFilePicker {
  QStringList answer;  // empty: the user cancels
  int runs = 0;
  QStringList Pick(QWidget*) override {
    ++runs;
    return answer;
  }
};

struct FakeBeeper final : Beeper {
  int beeps = 0;
  void Beep() override { ++beeps; }
};

struct FakeSystemColours final : SystemColours {
  QColor ButtonFace() const override { return {212, 208, 200}; }
};

struct FakeWebBrowser final : WebBrowser {
  QStringList opened;
  void Open(const QUrl& address) override { opened << address.toString(QUrl::FullyEncoded); }
};

// Every file is created, but writing it fails as a full disk would.
struct FullDiskFileSystem final : mwv::FileSystem {
  struct File final : mwv::OutputFile {
    std::string path;
    void Write(std::string_view) override {}
    std::optional<std::string> Commit() override { return mwv::WriteFailure(path, 28 /* ENOSPC */); }
  };
  bool Exists(const std::string&) const override { return false; }
  std::optional<mwv::FileIdentity> Identity(const std::string&) const override { return std::nullopt; }
  mwv::CreatedFile Create(const std::string& path) override {
    auto file = std::make_unique<File>();
    file->path = path;
    return {std::move(file), {}};
  }
};
