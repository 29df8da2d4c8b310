#include "option_fields.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "desktop_ports.h"
#include "offer_picker.h"
#include "paper_size.h"
#include "pdf_page_sizes.h"
#include "widgets/rgb_colour.h"

namespace {

// A row of controls with no margins of its own: the form lays out the rows.
QHBoxLayout* RowOf(QWidget& field) {
  auto* row = new QHBoxLayout(&field);
  row->setContentsMargins(0, 0, 0, 0);
  return row;
}

// An editable list whose offers follow what is typed (widgets/offer_picker.h);
// nothing is filled in unasked, so what is typed stays what is meant.
OfferPicker* MakeSearchable(QComboBox& list, const OfferIndex& index, OptionField& field) {
  // Sized by a length, not by measuring each of its hundreds of items.
  list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list.setMinimumContentsLength(24);
  list.setEditable(true);
  list.setInsertPolicy(QComboBox::NoInsert);
  // Qt's own completer fills in the first item that starts so.
  list.setCompleter(nullptr);
  auto* picker = new OfferPicker(*list.lineEdit(), index, [&list] { return list.currentText(); });
  QObject::connect(picker, &OfferPicker::picked, &field, [&list, &field](qsizetype offer) {
    list.setCurrentIndex(static_cast<int>(offer));
    emit field.changed();
  });
  QObject::connect(&list, &QComboBox::activated, &field, &OptionField::changed);
  QObject::connect(list.lineEdit(), &QLineEdit::textEdited, &field, &OptionField::changed);
  return picker;
}

constexpr double kPointsPerMillimetre = 72 / 25.4;

QString Millimetres(double points) {
  return QString::number(static_cast<int>(std::lround(points / kPointsPerMillimetre)));
}

}  // namespace

// --- ColourButton ---

ColourButton::ColourButton(ColourDialog& dialog, std::vector<QColor>& customColours, const QColor& buttonFace,
                           QWidget* parent)
    : QPushButton(parent), dialog_(dialog), customColours_(customColours), buttonFace_(buttonFace) {
  // Enter confirms the dialog wherever the focus is, as on every other field.
  setAutoDefault(false);
  setIconSize(QSize(24, 16));
  SetColour(Qt::white);
  connect(this, &QPushButton::clicked, this, &ColourButton::Pick);
}

void ColourButton::SetColour(const QColor& colour) {
  colour_ = colour.toRgb();
  QPixmap swatch(iconSize());
  swatch.fill(colour_);
  QPainter frame(&swatch);
  frame.setPen(Qt::black);
  frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  frame.end();
  setIcon(QIcon(swatch));
  setText(colour_.name(QColor::HexRgb).toUpper());
}

void ColourButton::Pick() {
  // As the window's own colour button: the first custom colour is the button face.
  if (customColours_.empty()) customColours_.push_back(buttonFace_);
  if (const std::optional<QColor> picked = dialog_.Pick(colour_, customColours_)) {
    SetColour(*picked);
    emit colourPicked();
  }
}

// --- LanguageField ---

namespace {

Offer LanguageOffer(const mwv::LanguageOffered& language) {
  QStringList names{QString::fromStdString(language.name)};
  for (const std::string* name : {&language.desktop, &language.english}) {
    if (!name->empty()) names << QString::fromStdString(*name);
  }
  return {QString::fromStdString(mwv::LanguageItemText(language)), QString::fromStdString(language.tag), names};
}

}  // namespace

LanguageField::LanguageField(const std::vector<mwv::LanguageOffered>& offered, QWidget* parent)
    : OptionField(parent), list_(new QComboBox(this)) {
  RowOf(*this)->addWidget(list_);
  list_->setObjectName(QStringLiteral("languageList"));
  list_->setMaxVisibleItems(16);
  MakeSearchable(*list_, index_, *this);
  offered_.push_back(mwv::BuiltInEnglish());
  index_.Add(LanguageOffer(offered_.front()));
  list_->addItem(index_.At(0).text);
  Offer(offered);
}

void LanguageField::Offer(const std::vector<mwv::LanguageOffered>& offered) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(offered.size()));
  for (const mwv::LanguageOffered& language : offered) {
    // ICU's English is the built-in one, first in the list.
    if (language.tag == mwv::BuiltInEnglish().tag) continue;
    offered_.push_back(language);
    index_.Add(LanguageOffer(language));
    items << index_.At(index_.Size() - 1).text;
  }
  // Added after the current item, so the text shown, typed or selected stays.
  list_->insertItems(list_->count(), items);
}

void LanguageField::Show(const mwv::PlannerOptions& options) {
  const std::string& tag = options.sources.language;
  for (std::size_t i = 0; i < offered_.size(); ++i) {
    // The first item, the built-in English, has the empty tag.
    if ((i == 0 ? std::string() : offered_[i].tag) == tag) {
      list_->setCurrentIndex(static_cast<int>(i));
      return;
    }
  }
  list_->setCurrentIndex(-1);
  list_->setEditText(QString::fromStdString(tag));
}

void LanguageField::Read(mwv::PlannerOptions& options) const {
  // An item, a tag or a name, in any case and with or without its accents.
  const qsizetype named = index_.NamedWhole(list_->currentText());
  options.sources.language = named == 0  ? std::string()
                             : named > 0 ? offered_[static_cast<std::size_t>(named)].tag
                                         : mwv::LanguageTagOfText(list_->currentText().toStdString(), offered_);
}

QList<QWidget*> LanguageField::TabStops() const { return {list_}; }

// --- NumberListField ---

NumberListField::NumberListField(const QStringList& items, int first, Get get, Set set, QWidget* parent)
    : OptionField(parent), first_(first), get_(get), set_(set), list_(new QComboBox(this)) {
  RowOf(*this)->addWidget(list_);
  list_->addItems(items);
  connect(list_, &QComboBox::activated, this, &OptionField::changed);
}

void NumberListField::Show(const mwv::PlannerOptions& options) { list_->setCurrentIndex(get_(options) - first_); }

void NumberListField::Read(mwv::PlannerOptions& options) const { set_(options, list_->currentIndex() + first_); }

QList<QWidget*> NumberListField::TabStops() const { return {list_}; }

// --- ValueListField ---

ValueListField::ValueListField(const QStringList& items, std::vector<int> values, Get get, Set set, QWidget* parent)
    : OptionField(parent), values_(std::move(values)), get_(get), set_(set), list_(new QComboBox(this)) {
  RowOf(*this)->addWidget(list_);
  list_->addItems(items);
  connect(list_, &QComboBox::activated, this, &OptionField::changed);
}

void ValueListField::Show(const mwv::PlannerOptions& options) {
  const auto found = std::find(values_.begin(), values_.end(), get_(options));
  list_->setCurrentIndex(found == values_.end() ? 0 : static_cast<int>(found - values_.begin()));
}

void ValueListField::Read(mwv::PlannerOptions& options) const {
  set_(options, values_[static_cast<std::size_t>(std::max(list_->currentIndex(), 0))]);
}

QList<QWidget*> ValueListField::TabStops() const { return {list_}; }

// --- NumberField ---

NumberField::NumberField(int first, int last, const QString& suffix, Get get, Set set, QWidget* parent)
    : OptionField(parent), get_(get), set_(set), box_(new QSpinBox(this)) {
  QHBoxLayout* row = RowOf(*this);
  row->addWidget(box_);
  row->addStretch();
  // Typing stops at the digits of the largest number of the range's kind,
  // so a number out of it is kept as typed rather than put back unsaid.
  box_->setRange(std::min(first, 0), std::max(last, 99999));
  box_->setSuffix(suffix);
  connect(box_, &QSpinBox::valueChanged, this, &OptionField::changed);
}

void NumberField::Show(const mwv::PlannerOptions& options) {
  const QSignalBlocker quiet(box_);
  box_->setValue(get_(options));
}

void NumberField::Read(mwv::PlannerOptions& options) const { set_(options, box_->value()); }

QList<QWidget*> NumberField::TabStops() const { return {box_}; }

// --- TickField ---

TickField::TickField(const QString& caption, Get get, Set set, QWidget* parent, Note note)
    : OptionField(parent), get_(get), set_(set), noteOf_(note), box_(new QCheckBox(caption, this)) {
  if (noteOf_ == nullptr) {
    QHBoxLayout* row = RowOf(*this);
    row->addWidget(box_);
    row->addStretch();
  } else {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(box_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->hide();
    column->addWidget(note_);
  }
  connect(box_, &QCheckBox::clicked, this, &OptionField::changed);
}

void TickField::Follow(const mwv::PlannerOptions& options) {
  if (note_ == nullptr) return;
  const std::string note = noteOf_(options);
  note_->setText(QString::fromStdString(note));
  note_->setVisible(!note.empty());
}

void TickField::Show(const mwv::PlannerOptions& options) { box_->setChecked(get_(options)); }

void TickField::Read(mwv::PlannerOptions& options) const { set_(options, box_->isChecked()); }

QList<QWidget*> TickField::TabStops() const { return {box_}; }

// --- TickSetField ---

TickSetField::TickSetField(const QStringList& captions, Get get, Set set, QWidget* parent)
    : OptionField(parent), get_(get), set_(set) {
  QHBoxLayout* row = RowOf(*this);
  for (const QString& caption : captions) {
    auto* box = new QCheckBox(caption, this);
    row->addWidget(box);
    connect(box, &QCheckBox::clicked, this, &OptionField::changed);
    boxes_.push_back(box);
  }
  row->addStretch();
}

void TickSetField::Show(const mwv::PlannerOptions& options) {
  const std::vector<bool> ticked = get_(options);
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(i < ticked.size() && ticked[i]);
}

void TickSetField::Read(mwv::PlannerOptions& options) const {
  std::vector<bool> ticked;
  for (const QCheckBox* box : boxes_) ticked.push_back(box->isChecked());
  set_(options, ticked);
}

QList<QWidget*> TickSetField::TabStops() const { return {boxes_.begin(), boxes_.end()}; }

// --- ColourField ---

ColourField::ColourField(ColourDialog& dialog, std::vector<QColor>& customColours, const QColor& buttonFace,
                         QWidget* parent)
    : OptionField(parent), button_(new ColourButton(dialog, customColours, buttonFace, this)) {
  QHBoxLayout* row = RowOf(*this);
  row->addWidget(button_);
  row->addStretch();
  connect(button_, &ColourButton::colourPicked, this, &OptionField::changed);
}

void ColourField::Show(const mwv::PlannerOptions& options) { button_->SetColour(ToQColor(options.colour)); }

void ColourField::Read(mwv::PlannerOptions& options) const { options.colour = ToRgb(button_->Colour()); }

QList<QWidget*> ColourField::TabStops() const { return {button_}; }

// --- DatesColourField ---

DatesColourField::DatesColourField(ColourDialog& dialog, std::vector<QColor>& customColours, const QColor& buttonFace,
                                   QWidget* parent)
    : OptionField(parent),
      box_(new QCheckBox(QStringLiteral("Colour the days that have special dates"), this)),
      button_(new ColourButton(dialog, customColours, buttonFace, this)) {
  QHBoxLayout* row = RowOf(*this);
  row->addWidget(box_);
  row->addWidget(button_);
  row->addStretch();
  connect(box_, &QCheckBox::toggled, button_, &QWidget::setEnabled);
  connect(box_, &QCheckBox::clicked, this, &OptionField::changed);
  connect(button_, &ColourButton::colourPicked, this, &OptionField::changed);
}

void DatesColourField::Show(const mwv::PlannerOptions& options) {
  box_->setChecked(options.datesColour.has_value());
  button_->setEnabled(options.datesColour.has_value());
  button_->SetColour(ToQColor(options.datesColour.value_or(kFirstColour)));
}

void DatesColourField::Read(mwv::PlannerOptions& options) const {
  options.datesColour.reset();
  if (box_->isChecked()) options.datesColour = ToRgb(button_->Colour());
}

QList<QWidget*> DatesColourField::TabStops() const { return {box_, button_}; }

// --- DatesFilesField ---

DatesFilesField::DatesFilesField(DatesFilePicker& picker, QWidget* parent)
    : OptionField(parent),
      picker_(picker),
      files_(new QListWidget(this)),
      add_(new QPushButton(QStringLiteral("&Add..."), this)),
      remove_(new QPushButton(QStringLiteral("Re&move"), this)) {
  files_->setObjectName(QStringLiteral("datesFileList"));
  add_->setObjectName(QStringLiteral("addDatesFiles"));
  remove_->setObjectName(QStringLiteral("removeDatesFiles"));
  files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  files_->setToolTip(
      QStringLiteral("iCalendar files (.ics) and plain lists of 'MM-DD text' or 'YYYY-MM-DD text' lines, "
                     "read in this order"));
  // Four lines of files, as the form's other rows are a line each.
  files_->setFixedHeight(files_->fontMetrics().height() * 4 + 2 * files_->frameWidth() + 4);
  for (QPushButton* button : {add_, remove_}) button->setAutoDefault(false);

  QHBoxLayout* row = RowOf(*this);
  row->addWidget(files_, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(remove_);
  buttons->addStretch();
  row->addLayout(buttons);

  connect(add_, &QPushButton::clicked, this, &DatesFilesField::Add);
  connect(remove_, &QPushButton::clicked, this, &DatesFilesField::Remove);
  connect(files_, &QListWidget::itemSelectionChanged, this, &DatesFilesField::EnableRemove);
  EnableRemove();
}

void DatesFilesField::Show(const mwv::PlannerOptions& options) {
  files_->clear();
  for (const std::string& path : options.sources.datesFiles) files_->addItem(QString::fromStdString(path));
  EnableRemove();
}

void DatesFilesField::Read(mwv::PlannerOptions& options) const {
  options.sources.datesFiles.clear();
  for (int i = 0; i < files_->count(); ++i) options.sources.datesFiles.push_back(files_->item(i)->text().toStdString());
}

QList<QWidget*> DatesFilesField::TabStops() const { return {files_, add_, remove_}; }

void DatesFilesField::Add() {
  const QStringList picked = picker_.Pick(window());
  bool added = false;
  for (const QString& path : picked) {
    // The same file twice would show each of its dates twice.
    if (!files_->findItems(path, Qt::MatchExactly).isEmpty()) continue;
    files_->addItem(path);
    added = true;
  }
  if (added) emit changed();
}

void DatesFilesField::Remove() {
  const QList<QListWidgetItem*> chosen = files_->selectedItems();
  if (chosen.isEmpty()) return;
  qDeleteAll(chosen);
  EnableRemove();
  emit changed();
}

void DatesFilesField::EnableRemove() { remove_->setEnabled(!files_->selectedItems().isEmpty()); }

// --- HolidaysField ---

namespace {

// "Bayern (DE-BY)": an offer's text, its code last in brackets.
QString OfferText(const mwv::HolidayIndexEntry& entry) {
  return QStringLiteral("%1 (%2)").arg(QString::fromStdString(entry.name), QString::fromStdString(entry.code));
}

// Where the comma-separated part around `cursor` begins and ends.
std::pair<qsizetype, qsizetype> PartAround(const QString& text, qsizetype cursor) {
  const qsizetype begin = text.left(cursor).lastIndexOf(',') + 1;
  const qsizetype comma = text.indexOf(',', cursor);
  return {begin, comma < 0 ? text.size() : comma};
}

}  // namespace

HolidaysField::HolidaysField(const std::vector<mwv::HolidayIndexEntry>& codes,
                             const std::vector<mwv::CountryNames>& countries, QWidget* parent)
    : OptionField(parent), edit_(new QLineEdit(this)) {
  RowOf(*this)->addWidget(edit_);
  edit_->setObjectName(QStringLiteral("holidayCodes"));
  edit_->setPlaceholderText(QStringLiteral("Countries and regions, such as DE-BY, Austria"));
  for (const mwv::HolidayIndexEntry& entry : codes) {
    index_.Add({OfferText(entry), QString::fromStdString(entry.code), {QString::fromStdString(entry.name)}});
  }
  OfferCountries(countries);
  picker_ = new OfferPicker(*edit_, index_, [this] {
    const auto [begin, end] = PartAround(edit_->text(), edit_->cursorPosition());
    return edit_->text().mid(begin, edit_->cursorPosition() - begin);
  });
  connect(edit_, &QLineEdit::textEdited, this, &OptionField::changed);
  connect(picker_, &OfferPicker::picked, this, [this](qsizetype offer) { Take(index_.At(offer).code); });
}

void HolidaysField::OfferCountries(const std::vector<mwv::CountryNames>& countries) {
  for (const mwv::CountryNames& country : countries) {
    const QString code = QString::fromStdString(country.code);
    for (qsizetype i = 0; i < index_.Size(); ++i) {
      if (index_.At(i).code != code) continue;
      QStringList names;
      for (const std::string& name : country.names) names << QString::fromStdString(name);
      index_.AddNames(i, names);
    }
  }
}

void HolidaysField::Take(const QString& code) {
  const QString text = edit_->text();
  const auto [begin, end] = PartAround(text, edit_->cursorPosition());
  const QString before = text.left(begin);
  QString taken = before + (before.isEmpty() ? QString() : QStringLiteral(" ")) + code;
  const qsizetype cursor = taken.size() + (end == text.size() ? 2 : 0);
  // The next code can be typed at once after the one taken.
  taken += end == text.size() ? QStringLiteral(", ") : text.mid(end);
  edit_->setText(taken);
  edit_->setCursorPosition(static_cast<int>(cursor));
  emit changed();
}

void HolidaysField::Show(const mwv::PlannerOptions& options) {
  QStringList codes;
  for (const std::string& code : options.sources.holidayCodes) codes << QString::fromStdString(code);
  edit_->setText(codes.join(QStringLiteral(", ")));
}

void HolidaysField::Read(mwv::PlannerOptions& options) const {
  std::vector<std::string>& codes = options.sources.holidayCodes;
  codes.clear();
  for (const QString& typed : edit_->text().split(',')) {
    const QString part = typed.trimmed();
    if (part.isEmpty()) continue;
    // A code, an offer's text, or a name, in any case, accents aside; a name
    // that several regions share is the first of them, as the offers list
    // it. Anything else is kept as typed, for OK to name.
    const qsizetype named = index_.NamedWhole(part);
    std::string code = named < 0 ? part.toStdString() : index_.At(named).code.toStdString();
    // The same code twice would show each of its holidays twice.
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(std::move(code));
  }
}

QList<QWidget*> HolidaysField::TabStops() const { return {edit_}; }

// --- HoursField ---

HoursField::HoursField(QWidget* parent)
    : OptionField(parent),
      shown_(new QCheckBox(QStringLiteral("A schedule from"), this)),
      from_(new QSpinBox(this)),
      to_(new QSpinBox(this)) {
  from_->setObjectName(QStringLiteral("hoursFrom"));
  to_->setObjectName(QStringLiteral("hoursTo"));
  QHBoxLayout* row = RowOf(*this);
  row->addWidget(shown_);
  row->addWidget(from_);
  row->addWidget(new QLabel(QStringLiteral("to"), this));
  row->addWidget(to_);
  row->addWidget(new QLabel(QStringLiteral("o'clock"), this));
  row->addStretch();
  for (QSpinBox* hour : {from_, to_}) {
    hour->setRange(0, 24);
    connect(hour, &QSpinBox::valueChanged, this, &OptionField::changed);
  }
  connect(shown_, &QCheckBox::clicked, this, [this] {
    EnableHours();
    emit changed();
  });
}

void HoursField::EnableHours() {
  from_->setEnabled(shown_->isChecked());
  to_->setEnabled(shown_->isChecked());
}

void HoursField::Show(const mwv::PlannerOptions& options) {
  const mwv::PdfHours& hours = options.pdf.hours;
  shown_->setChecked(hours.shown);
  const QSignalBlocker quietFrom(from_);
  const QSignalBlocker quietTo(to_);
  from_->setValue(hours.from);
  to_->setValue(hours.to);
  EnableHours();
}

void HoursField::Read(mwv::PlannerOptions& options) const {
  mwv::PdfHours& hours = options.pdf.hours;
  hours.shown = shown_->isChecked();
  hours.from = from_->value();
  hours.to = to_->value();
}

QList<QWidget*> HoursField::TabStops() const { return {shown_, from_, to_}; }

// --- TimeZoneField ---

TimeZoneField::TimeZoneField(const std::vector<std::string>& zones, const std::string& systemZone, QWidget* parent)
    : OptionField(parent), list_(new QComboBox(this)) {
  RowOf(*this)->addWidget(list_);
  list_->setObjectName(QStringLiteral("timeZoneList"));
  QStringList items;
  items.reserve(static_cast<qsizetype>(zones.size()) + 1);
  items << (systemZone.empty() ? QStringLiteral("System zone")
                               : QStringLiteral("System zone (%1)").arg(QString::fromStdString(systemZone)));
  index_.Add({items.front(), QString(), {}});
  for (const std::string& zone : zones) {
    items << QString::fromStdString(zone);
    index_.Add({items.back(), items.back(), {}});
  }
  list_->addItems(items);
  list_->setMaxVisibleItems(16);
  MakeSearchable(*list_, index_, *this);
}

void TimeZoneField::Show(const mwv::PlannerOptions& options) {
  const QString zone = QString::fromStdString(options.sources.timeZone);
  const int found = zone.isEmpty() ? 0 : list_->findText(zone, Qt::MatchExactly);
  list_->setCurrentIndex(found);
  if (found < 0) list_->setEditText(zone);
}

void TimeZoneField::Read(mwv::PlannerOptions& options) const {
  const QString text = list_->currentText().trimmed();
  options.sources.timeZone = text.isEmpty() || text == list_->itemText(0) ? std::string() : text.toStdString();
}

QList<QWidget*> TimeZoneField::TabStops() const { return {list_}; }

// --- PageField ---

PageField::PageField(QWidget* parent)
    : OptionField(parent),
      list_(new QComboBox(this)),
      width_(new QDoubleSpinBox(this)),
      height_(new QDoubleSpinBox(this)) {
  list_->setObjectName(QStringLiteral("pageList"));
  width_->setObjectName(QStringLiteral("pageWidth"));
  height_->setObjectName(QStringLiteral("pageHeight"));
  for (const mwv::PdfPaperSize& paper : mwv::kPdfPaperSizes) {
    list_->addItem(QStringLiteral("%1 (%2 x %3 mm)")
                       .arg(QString::fromUtf8(paper.name.data(), static_cast<qsizetype>(paper.name.size())),
                            Millimetres(paper.width), Millimetres(paper.height)),
                   QString::fromUtf8(paper.name.data(), static_cast<qsizetype>(paper.name.size())));
  }
  for (const mwv::PdfDeviceProfile& device : mwv::kPdfDeviceProfiles) {
    const QString name = QString::fromUtf8(device.name.data(), static_cast<qsizetype>(device.name.size()));
    const std::optional<mwv::PdfPageSize> size = mwv::PdfPageSizeNamed(device.name).size;
    list_->addItem(
        QStringLiteral("%1 (tablet, %2 x %3 mm)").arg(name, Millimetres(size->width), Millimetres(size->height)), name);
  }
  list_->addItem(QStringLiteral("Own size"), QString());
  for (QDoubleSpinBox* side : {width_, height_}) {
    // Wider than a page may be, so a side out of bounds is kept and named.
    side->setRange(1, 99999);
    side->setDecimals(1);
    side->setSuffix(QStringLiteral(" mm"));
  }
  width_->setToolTip(QStringLiteral("The width of a page of your own"));
  height_->setToolTip(QStringLiteral("The height of a page of your own"));

  QHBoxLayout* row = RowOf(*this);
  row->addWidget(list_, 1);
  row->addWidget(width_);
  row->addWidget(new QLabel(QStringLiteral("x"), this));
  row->addWidget(height_);

  connect(list_, &QComboBox::activated, this, [this] {
    if (!OwnSize()) ShowSides(list_->currentData().toString().toStdString());
    EnableSides();
    emit changed();
  });
  for (QDoubleSpinBox* side : {width_, height_}) {
    connect(side, &QDoubleSpinBox::valueChanged, this, [this] {
      if (OwnSize()) emit changed();
    });
  }
}

bool PageField::OwnSize() const { return list_->currentData().toString().isEmpty(); }

void PageField::EnableSides() {
  width_->setEnabled(OwnSize());
  height_->setEnabled(OwnSize());
}

void PageField::Show(const mwv::PlannerOptions& options) {
  const QString name = QString::fromStdString(options.page);
  const int found = list_->findData(name);
  list_->setCurrentIndex(found >= 0 ? found : list_->count() - 1);  // else a size of the user's own
  ShowSides(options.page);
  EnableSides();
}

void PageField::ShowSides(const std::string& page) {
  const QSignalBlocker quietWidth(width_);
  const QSignalBlocker quietHeight(height_);
  const mwv::PdfPageSizeRead read = mwv::PdfPageSizeNamed(page);
  if (read.size) {
    width_->setValue(read.size->width / kPointsPerMillimetre);
    height_->setValue(read.size->height / kPointsPerMillimetre);
    return;
  }
  // A size out of bounds, as it was typed.
  double width = 0, height = 0;
  if (std::sscanf(page.c_str(), "%lfx%lfmm", &width, &height) == 2) {
    width_->setValue(width);
    height_->setValue(height);
  } else {
    width_->setValue(mwv::kA4Page.width / kPointsPerMillimetre);
    height_->setValue(mwv::kA4Page.height / kPointsPerMillimetre);
  }
}

void PageField::Read(mwv::PlannerOptions& options) const {
  const QString name = list_->currentData().toString();
  options.page = name.isEmpty()
                     ? mwv::MillimetreText(width_->value()) + "x" + mwv::MillimetreText(height_->value()) + "mm"
                     : name.toStdString();
}

QList<QWidget*> PageField::TabStops() const { return {list_, width_, height_}; }
