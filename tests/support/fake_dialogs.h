#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generate_command.h"

namespace mwv::testing_support {

// The Generate command's dialogs, answering as the test says and keeping
// every question asked.
class FakeDialogs final : public PlannerDialogs {
 public:
  std::optional<SaveDialogAnswer> AskSaveFileName(const SaveDialogRequest& request) override {
    requests.push_back(request);
    if (request.again) {
      if (againAnswers.empty()) return std::nullopt;
      const SaveDialogAnswer again = againAnswers.front();
      againAnswers.erase(againAnswers.begin());
      return again;
    }
    if (!answer) return std::nullopt;
    return SaveDialogAnswer{*answer, answerType.value_or(request.selectedType)};
  }
  bool ConfirmReplace(const std::string& path) override {
    replaceQuestions.push_back(path);
    return replaceAnswer;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }

  std::optional<std::string> answer;  // the save dialog's; nothing: the user cancels
  std::optional<int> answerType;      // the type picked; nothing: left as selected
  // The answers, in turn, when the dialog is shown again; then the user cancels.
  std::vector<SaveDialogAnswer> againAnswers;
  bool replaceAnswer = true;
  std::vector<SaveDialogRequest> requests;
  std::vector<std::string> replaceQuestions, messages, errors;
};

// The options dialog, pressed OK on as the test says: each edit is one press
// of OK after changing what the dialog opened with. An edit the check refuses
// keeps the problem, as the dialog shows it, and the next edit is the user
// mending it; with every edit refused, the user cancels.
class FakeOptionsDialog final : public OptionsDialog {
 public:
  using Edit = std::function<void(PlannerOptions&)>;

  std::optional<PlannerOptions> AskOptions(const OptionsRequest& request, const OptionsCheck& check) override {
    requests.push_back(request);
    if (cancel) return std::nullopt;
    const std::vector<Edit> presses = edits.empty() ? std::vector<Edit>{[](PlannerOptions&) {}} : edits;
    for (const Edit& edit : presses) {
      PlannerOptions options = request.options;
      edit(options);
      if (const std::optional<std::string> problem = check(options)) {
        problems.push_back(*problem);
        continue;
      }
      return options;
    }
    return std::nullopt;
  }

  bool cancel = false;      // Cancel at once
  std::vector<Edit> edits;  // none: OK on what it opened with
  std::vector<OptionsRequest> requests;
  std::vector<std::string> problems;
};

}  // namespace mwv::testing_support
