#include "page_preview.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "calendar.h"

namespace {

// An A4 page's shape, the commonest; others fit inside it.
constexpr QSize kPictureBox{340, 481};

QString MonthName(int month) {
  const std::string_view name = mwv::MonthNames[static_cast<std::size_t>(month)];
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

PagePreview::PagePreview(const mwv::CivilDate& today, QWidget* parent)
    : QWidget(parent), pages_(new QComboBox(this)), picture_(new QLabel(this)), note_(new QLabel(this)) {
  pages_->setObjectName(QStringLiteral("previewPage"));
  picture_->setObjectName(QStringLiteral("previewPicture"));
  note_->setObjectName(QStringLiteral("previewNote"));
  pages_->addItems({QStringLiteral("The day page of 6 August"),
                    QStringLiteral("The page of this month (%1)").arg(MonthName(today.Month()))});
  pages_->setToolTip(
      QStringLiteral("The page shown, or the one that shows its day or month best among those there are"));
  picture_->setFixedSize(kPictureBox);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setToolTip(QStringLiteral("The page as the planner will have it"));
  note_->setWordWrap(true);
  note_->setFixedWidth(kPictureBox.width());
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette ink = note_->palette();
  ink.setColor(QPalette::WindowText, QColor(0x99, 0, 0));
  note_->setPalette(ink);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(pages_);
  column->addWidget(picture_);
  column->addWidget(note_);
  column->addStretch();
  connect(pages_, &QComboBox::activated, this, &PagePreview::pageChanged);
}

QSize PagePreview::PixelBox() const { return picture_->size() * picture_->devicePixelRatioF(); }

mwv::PreviewPage PagePreview::Page() const {
  return pages_->currentIndex() == 1 ? mwv::PreviewPage::ThisMonth : mwv::PreviewPage::August6;
}

void PagePreview::Show(const mwv::PreviewDrawn& drawn) {
  note_->setText(QString::fromStdString(drawn.note));
  if (drawn.pixels.rgb.empty()) {
    picture_->clear();
    return;
  }
  // The image reads the pixels where they are; the pixmap copies them.
  const QImage page(reinterpret_cast<const uchar*>(drawn.pixels.rgb.data()), drawn.pixels.width, drawn.pixels.height,
                    drawn.pixels.width * 4, QImage::Format_RGB32);
  QPixmap shown = QPixmap::fromImage(page);
  {
    // A white page on the dialog's face wants an edge.
    QPainter edge(&shown);
    edge.setPen(QColor(0x80, 0x80, 0x80));
    edge.drawRect(shown.rect().adjusted(0, 0, -1, -1));
  }
  shown.setDevicePixelRatio(picture_->devicePixelRatioF());
  picture_->setPixmap(shown);
}
