#include "page_preview.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "calendar.h"

namespace {

// An A4 page's shape, the commonest; others fit inside it.
constexpr QSize kPictureBox{340, 481};
// Small enough for the dialog on a 1024 x 600 screen, or at 200% on 1366 x 768.
constexpr QSize kSmallestPicture{120, 170};

QString MonthName(int month) {
  const std::string_view name = mwv::MonthNames[static_cast<std::size_t>(month)];
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

PagePreview::PagePreview(const mwv::CivilDate& today, QWidget* parent)
    : QWidget(parent), pages_(new QComboBox(this)), picture_(new QLabel(this)), problems_(new QListWidget(this)) {
  pages_->setObjectName(QStringLiteral("previewPage"));
  picture_->setObjectName(QStringLiteral("previewPicture"));
  problems_->setObjectName(QStringLiteral("previewProblems"));
  pages_->addItems({QStringLiteral("The day page of 6 August"),
                    QStringLiteral("The page of this month (%1)").arg(MonthName(today.Month()))});
  // Narrow, so the options beside it have the room on a small screen.
  pages_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  pages_->setMinimumContentsLength(12);
  pages_->setToolTip(
      QStringLiteral("The page shown, or the one that shows its day or month best among those there are"));
  // The room decides the picture's size, never the picture the room's.
  picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  picture_->setMinimumSize(kSmallestPicture);
  picture_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  picture_->setToolTip(QStringLiteral("The page as the planner will have it"));

  // Below the page, never over it; read with the keyboard too.
  problems_->setWordWrap(true);
  problems_->setTextElideMode(Qt::ElideNone);
  problems_->setFocusPolicy(Qt::NoFocus);
  problems_->setSelectionMode(QAbstractItemView::NoSelection);
  problems_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Six lines where the screen has the room, four on a small one.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int lines = screen != nullptr && screen->availableGeometry().height() >= 700 ? 6 : 4;
  problems_->setFixedHeight(problems_->fontMetrics().lineSpacing() * lines + 2 * problems_->frameWidth() + 4);
  problems_->setToolTip(QStringLiteral("What the page is drawn without; OK names it too"));
  QPalette ink = problems_->palette();
  ink.setColor(QPalette::Text, QColor(0x99, 0, 0));
  problems_->setPalette(ink);
  problems_->hide();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(pages_);
  column->addWidget(picture_, 1);
  column->addWidget(problems_);
  connect(pages_, &QComboBox::activated, this, &PagePreview::pageChanged);

  picture_->installEventFilter(this);
  resized_.setSingleShot(true);
  resized_.setInterval(40);
  connect(&resized_, &QTimer::timeout, this, [this] {
    if (PixelBox() != drawnFor_) emit pageChanged();
  });
}

QSize PagePreview::PreferredPictureSize() { return kPictureBox; }

bool PagePreview::eventFilter(QObject* watched, QEvent* event) {
  // The picture's room changes with the dialog, and with the problems shown below it.
  if (watched == picture_ && event->type() == QEvent::Resize && !drawnFor_.isEmpty()) resized_.start();
  return false;
}

QSize PagePreview::PixelBox() const { return picture_->size() * picture_->devicePixelRatioF(); }

mwv::PreviewPage PagePreview::Page() const {
  return pages_->currentIndex() == 1 ? mwv::PreviewPage::ThisMonth : mwv::PreviewPage::August6;
}

void PagePreview::Show(const mwv::PreviewDrawn& drawn, const std::vector<std::string>& problems) {
  drawnFor_ = PixelBox();
  problems_->clear();
  for (const std::string& problem : problems) problems_->addItem(QString::fromStdString(problem));
  problems_->setVisible(!problems.empty());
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
