#pragma once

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
  bool replaceAnswer = true;
  std::vector<SaveDialogRequest> requests;
  std::vector<std::string> replaceQuestions, messages, errors;
};

}  // namespace mwv::testing_support
