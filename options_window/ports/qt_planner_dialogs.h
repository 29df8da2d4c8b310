#pragma once

#include <QPointer>
#include <QWidget>

#include "generate_command.h"

// The Generate command's dialogs as Qt shows them: QFileDialog for the file
// name, QMessageBox for messages, errors and the replace question.
class QtPlannerDialogs final : public mwv::PlannerDialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<mwv::SaveDialogAnswer> AskSaveFileName(const mwv::SaveDialogRequest& request) override;
  bool ConfirmReplace(const std::string& path) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  QPointer<QWidget> parent_;
};

// "Tabbed outline (*.txt)": a type of the request as Qt writes a name filter.
QString NameFilterOf(const mwv::FileType& type);
// Message texts use CR LF between lines; a message box wants LF.
QString MessageText(const std::string& text);
