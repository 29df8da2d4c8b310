// The options dialog's page preview: one page of the planner its options
// make, drawn by the PDF renderer into pixels as large as the room it is
// given allows, the page's shape kept; below it, every problem the page is
// drawn without, one a line, in a list that scrolls; and a list of the pages
// it can show.
#pragma once

#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "pdf_preview.h"

class QComboBox;
class QLabel;
class QListWidget;

class PagePreview : public QWidget {
  Q_OBJECT

 public:
  explicit PagePreview(const mwv::CivilDate& today, QWidget* parent = nullptr);

  // The box a page is fitted into, in the screen's pixels.
  QSize PixelBox() const;
  mwv::PreviewPage Page() const;
  QComboBox* PageList() const { return pages_; }
  // The page, and the problems it is drawn without (or why there is none).
  void Show(const mwv::PreviewDrawn& drawn, const std::vector<std::string>& problems);
  // The room an A4 page is shown in when the screen has it.
  static QSize PreferredPictureSize();

 signals:
  // The user picked another page to show, or the room for it changed.
  void pageChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* pages_;
  QLabel* picture_;
  QListWidget* problems_;
  // A drag of the dialog's edge draws the page once, at its end.
  QTimer resized_;
  QSize drawnFor_;
};
