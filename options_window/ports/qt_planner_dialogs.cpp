#include "qt_planner_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

QString NameFilterOf(const mwv::FileType& type) {
  return QString::fromStdString(type.name) + QStringLiteral(" (") + QString::fromStdString(type.pattern) +
         QStringLiteral(")");
}

QString MessageText(const std::string& text) {
  QString message = QString::fromStdString(text);
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return message;
}

namespace {

QString Caption() { return QCoreApplication::applicationName(); }

}  // namespace

std::optional<mwv::SaveDialogAnswer> QtPlannerDialogs::AskSaveFileName(const mwv::SaveDialogRequest& request) {
  QFileDialog dialog(parent_, QString::fromStdString(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const mwv::FileType& type : request.types) filters << NameFilterOf(type);
  dialog.setNameFilters(filters);
  if (request.selectedType >= 1 && request.selectedType <= filters.size()) {
    dialog.selectNameFilter(filters.at(request.selectedType - 1));
  }
  dialog.setDirectory(QDir::current());
  dialog.selectFile(QString::fromStdString(request.fileName));
  // A type whose files always have their extension takes it as the default
  // suffix (the dialog puts it in place of another type's in the name) and
  // leaves the question about replacing a file to the Generate command,
  // which names the file it writes; the window's own types keep the dialog's
  // own ways.
  const auto follow = [&dialog, &request, &filters](const QString& filter) {
    const qsizetype type = filters.indexOf(filter);
    const QString suffix =
        type < 0 ? QString() : QString::fromStdString(request.types[static_cast<std::size_t>(type)].suffix);
    dialog.setDefaultSuffix(suffix.isEmpty() ? QString::fromStdString(request.defaultExtension) : suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !suffix.isEmpty() || !request.overwritePrompt);
  };
  follow(dialog.selectedNameFilter());
  // The type list tells of a pick in code too; a dialog without one (the
  // desktop's own) tells of the user's.
  if (auto* typeList = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    QObject::connect(typeList, &QComboBox::currentIndexChanged, &dialog,
                     [&follow, &filters](int type) { follow(filters.value(type)); });
  } else {
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
  }
  // The folder must exist for a save dialog anyway; a read-only file is
  // refused here and the user is asked again.
  while (dialog.exec() == QDialog::Accepted) {
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    const QFileInfo file(chosen.front());
    if (request.pathMustExist && !file.absoluteDir().exists()) continue;
    if (request.noReadOnlyReturn && file.exists() && !file.isWritable()) {
      QMessageBox::warning(&dialog, dialog.windowTitle(),
                           QStringLiteral("%1\nThis file is read-only. Choose another name.").arg(file.filePath()));
      continue;
    }
    return mwv::SaveDialogAnswer{QDir::toNativeSeparators(file.absoluteFilePath()).toStdString(),
                                 static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
  }
  return std::nullopt;
}

bool QtPlannerDialogs::ConfirmReplace(const std::string& path) {
  const QString question =
      QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QString::fromStdString(path));
  return QMessageBox::question(parent_, Caption(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtPlannerDialogs::ShowMessage(const std::string& text) {
  QMessageBox::information(parent_, Caption(), MessageText(text));
}

void QtPlannerDialogs::ShowError(const std::string& text) {
  // Over the dialog the error is about, when one is open.
  QWidget* over = QApplication::activeModalWidget();
  QMessageBox::critical(over != nullptr ? over : parent_.data(), Caption(), MessageText(text));
}
