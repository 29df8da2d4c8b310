#pragma once

#include <QColor>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "date_separator.h"
#include "default_year.h"
#include "ports/desktop_ports.h"
#include "file_output.h"
#include "generate_command.h"

// Stand-ins for the platform, answering as a test tells them to.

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

struct FakeDialogs final : mwv::PlannerDialogs {
  std::deque<std::optional<std::string>> saveAnswers;  // empty: the user cancels
  std::vector<mwv::SaveDialogRequest> requests;
  std::vector<std::string> confirmations;
  bool replace = true;
  std::vector<std::string> messages;
  std::vector<std::string> errors;

  std::optional<std::string> AskSaveFileName(const mwv::SaveDialogRequest& request) override {
    requests.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  bool ConfirmReplace(const std::string& path) override {
    confirmations.push_back(path);
    return replace;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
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

struct FakeBeeper final : Beeper {
  int beeps = 0;
  void Beep() override { ++beeps; }
};

struct FakeSystemColours final : SystemColours {
  QColor ButtonFace() const override { return {212, 208, 200}; }
};

// Every file is created, but writing it fails as a full disk would.
struct FullDiskFileSystem final : mwv::FileSystem {
  struct File final : mwv::OutputFile {
    std::string path;
    void Write(std::string_view) override {}
    std::optional<std::string> Commit() override { return mwv::WriteFailure(path, 28 /* ENOSPC */); }
  };
  bool Exists(const std::string&) const override { return false; }
  mwv::CreatedFile Create(const std::string& path) override {
    auto file = std::make_unique<File>();
    file->path = path;
    return {std::move(file), {}};
  }
};
