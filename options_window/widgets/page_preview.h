// The options dialog's page preview: one page of the planner its options
// make, drawn by the PDF renderer into pixels, with a note of anything the
// page is drawn without, and a list of the pages it can show.
#pragma once

#include <QWidget>

#include "pdf_preview.h"

class QComboBox;
class QLabel;

class PagePreview : public QWidget {
  Q_OBJECT

 public:
  explicit PagePreview(const mwv::CivilDate& today, QWidget* parent = nullptr);

  // The box a page is fitted into, in the screen's pixels.
  QSize PixelBox() const;
  mwv::PreviewPage Page() const;
  QComboBox* PageList() const { return pages_; }
  void Show(const mwv::PreviewDrawn& drawn);

 signals:
  // The user picked another page to show.
  void pageChanged();

 private:
  QComboBox* pages_;
  QLabel* picture_;
  QLabel* note_;
};
