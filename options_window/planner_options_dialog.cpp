#include "planner_options_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <string_view>

#include "calendar.h"
#include "format_options.h"
#include "holidays.h"
#include "output_formats.h"
#include "pdf_page_sizes.h"
#include "widgets/field_label.h"
#include "widgets/option_fields.h"
#include "widgets/page_preview.h"
#include "widgets/window_fonts.h"
#include "zone_names.h"

namespace {

// What a row's field is made with.
struct FieldMaking {
  OptionsDialogPorts& ports;
  const OptionsDialogLists& lists;
  QWidget* parent;
};

// The rows of the two sections; the PDF's are shown for a PDF only.
enum class Section { Planner, Pdf };

// One option: its label, its hint, and the field that holds it. A new
// option is a row here and in the core's table of the formats that use it,
// and, when no field below fits, a field of its own (widgets/option_fields.h).
struct OptionRow {
  const char* name;  // the field's object name
  // Offered to the formats whose files it changes (format_options.h).
  mwv::PlannerOption option;
  const char* label;  // "&" before the letter that gives the field the focus with Alt
  const char* hint;
  Section section;
  OptionField* (*make)(const FieldMaking& making);
};

QStringList NamesFrom(int first, int last, const std::string_view* names, qsizetype letters = -1) {
  QStringList items;
  for (int i = first; i <= last; ++i) {
    const std::string_view name = names[i];
    items << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).left(letters);
  }
  return items;
}
QStringList MonthItems() { return NamesFrom(1, 12, mwv::MonthNames.data()); }
QStringList WeekdayItems(qsizetype letters = -1) { return NamesFrom(1, 7, mwv::DayNames.data(), letters); }

// "Public", "Bank", ... in the order of the types.
QStringList HolidayTypeItems() {
  QStringList items;
  for (int type = 0; type < mwv::kHolidayTypeCount; ++type) {
    const std::string_view name = mwv::HolidayTypeName(static_cast<mwv::HolidayType>(type));
    const QString item = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    items << item.left(1).toUpper() + item.mid(1);
  }
  return items;
}

constexpr mwv::PdfPageKind kPageKinds[] = {mwv::PdfPageKind::Year, mwv::PdfPageKind::Month, mwv::PdfPageKind::Week,
                                           mwv::PdfPageKind::Day};

// clang-format off
const OptionRow kOptionRows[] = {
    {"language", mwv::PlannerOption::Language, "&Language",
     "Month and weekday names in this language, from ICU: type its tag (de, pt-BR) or its name",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new LanguageField(m.lists.languages, m.parent);
     }},
    {"startMonth", mwv::PlannerOption::StartMonth, "&Start month",
     "The planner's first month: twelve months from it, so September gives a school year",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new NumberListField(
           MonthItems(), 1, [](const mwv::PlannerOptions& o) { return o.startMonth; },
           [](mwv::PlannerOptions& o, int month) { o.startMonth = month; }, m.parent);
     }},
    {"weekNumbers", mwv::PlannerOption::WeekNumbers, "&Week numbers",
     "End each Monday's entry with its ISO 8601 week number",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new TickField(
           QStringLiteral("Mondays end with their week, such as W31"),
           [](const mwv::PlannerOptions& o) { return o.weekNumbers; },
           [](mwv::PlannerOptions& o, bool ticked) { o.weekNumbers = ticked; }, m.parent);
     }},
    {"highlightDays", mwv::PlannerOption::HighlightDays, "&Highlighted days",
     "The weekdays whose entries stand out: coloured, bold in Markdown, tagged in an Org outline",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new TickSetField(
           WeekdayItems(3),
           [](const mwv::PlannerOptions& o) {
             std::vector<bool> days;
             for (int weekday = 1; weekday <= 7; ++weekday) days.push_back(o.highlightDays.Contains(weekday));
             return days;
           },
           [](mwv::PlannerOptions& o, const std::vector<bool>& days) {
             o.highlightDays = {};
             for (int weekday = 1; weekday <= 7; ++weekday) {
               if (days[static_cast<std::size_t>(weekday - 1)]) o.highlightDays.Add(weekday);
             }
           },
           m.parent);
     }},
    {"colour", mwv::PlannerOption::Colour, "Highlight c&olour", "The colour of the highlighted days",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new ColourField(m.ports.colourDialog, m.ports.customColours, m.ports.buttonFace, m.parent);
     }},
    {"datesColour", mwv::PlannerOption::DatesColour, "Dates &colour",
     "Colour the days that have special dates, over the highlight",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new DatesColourField(m.ports.colourDialog, m.ports.customColours, m.ports.buttonFace, m.parent);
     }},
    {"datesFiles", mwv::PlannerOption::DatesFiles, "Special &dates",
     "Files whose dates are shown under their days: iCalendar files and plain lists",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new DatesFilesField(m.ports.filePicker, m.parent);
     }},
    {"holidays", mwv::PlannerOption::Holidays, "Hol&idays",
     "Public holidays of countries, states and regions, first among their days' special dates: type part of a "
     "name or code and pick it; a region has its country's holidays too",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new HolidaysField(m.lists.holidays, m.lists.countries, m.parent);
     }},
    {"holidayTypes", mwv::PlannerOption::HolidayTypes, "Holiday t&ypes",
     "The kinds of holidays shown; public and bank holidays are the days off",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new TickSetField(
           HolidayTypeItems(),
           [](const mwv::PlannerOptions& o) {
             std::vector<bool> types;
             for (int type = 0; type < mwv::kHolidayTypeCount; ++type) {
               types.push_back(o.sources.holidayTypes.Has(static_cast<mwv::HolidayType>(type)));
             }
             return types;
           },
           [](mwv::PlannerOptions& o, const std::vector<bool>& types) {
             o.sources.holidayTypes = {};
             for (int type = 0; type < mwv::kHolidayTypeCount; ++type) {
               if (types[static_cast<std::size_t>(type)]) {
                 o.sources.holidayTypes.Add(static_cast<mwv::HolidayType>(type));
               }
             }
           },
           m.parent);
     }},
    {"timeZone", mwv::PlannerOption::TimeZone, "&Time zone",
     "The planner's time zone: an event with a time in another zone goes on its date and time here",
     Section::Planner, [](const FieldMaking& m) -> OptionField* {
       return new TimeZoneField(m.lists.zones, m.lists.systemZone, m.parent);
     }},
    {"page", mwv::PlannerOption::Page, "&Page",
     "The page: a paper, a tablet's screen at its real size, or a size of your own",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* { return new PageField(m.parent); }},
    {"paper", mwv::PlannerOption::Paper, "Pap&er", "The writing area of week and day pages",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* {
       return new NumberListField(
           {QStringLiteral("Lined"), QStringLiteral("Dotted"), QStringLiteral("Grid"), QStringLiteral("Blank")}, 0,
           [](const mwv::PlannerOptions& o) { return static_cast<int>(o.pdf.paper); },
           [](mwv::PlannerOptions& o, int paper) { o.pdf.paper = static_cast<mwv::PdfPaper>(paper); }, m.parent);
     }},
    {"pages", mwv::PlannerOption::Pages, "Kinds of pa&ges", "The kinds of pages; they come year, months, weeks, days",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* {
       return new TickSetField(
           {QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Week"), QStringLiteral("Day")},
           [](const mwv::PlannerOptions& o) {
             std::vector<bool> kinds;
             for (const mwv::PdfPageKind kind : kPageKinds) kinds.push_back(o.pdf.pages.Contains(kind));
             return kinds;
           },
           [](mwv::PlannerOptions& o, const std::vector<bool>& kinds) {
             o.pdf.pages = {};
             for (std::size_t i = 0; i < std::size(kPageKinds); ++i) {
               if (kinds[i]) o.pdf.pages.Add(kPageKinds[i]);
             }
           },
           m.parent);
     }},
    {"weekStart", mwv::PlannerOption::WeekStart, "Week sta&rt",
     "The weekday the weeks of month, week and year pages start on: the language's own first day of the week, "
     "or the one you pick",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* {
       return new ValueListField(
           QStringList{QStringLiteral("The language's first day")} + WeekdayItems(), {0, 1, 2, 3, 4, 5, 6, 7},
           [](const mwv::PlannerOptions& o) { return o.weekStart.value_or(0); },
           [](mwv::PlannerOptions& o, int weekday) {
             o.weekStart = weekday == 0 ? std::nullopt : std::optional<int>(weekday);
           },
           m.parent);
     }},
    {"hours", mwv::PlannerOption::Hours, "Ho&urs",
     "The hours of a day page's schedule, in whole hours: a start after the end runs past midnight (20 to 4); "
     "without a schedule the day page has writing lines alone",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* { return new HoursField(m.parent); }},
    {"slot", mwv::PlannerOption::Slot, "Slot si&ze", "Minutes between the schedule's rules; each hour has its label",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* {
       return new ValueListField(
           {QStringLiteral("15 minutes"), QStringLiteral("30 minutes"), QStringLiteral("60 minutes")}, {15, 30, 60},
           [](const mwv::PlannerOptions& o) { return o.pdf.hours.slotMinutes; },
           [](mwv::PlannerOptions& o, int minutes) { o.pdf.hours.slotMinutes = minutes; }, m.parent);
     }},
    {"clock", mwv::PlannerOption::Clock, "Cloc&k",
     "How the schedule's hours read: as the language has them, or 2 PM, or 14",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* {
       return new NumberListField(
           {QStringLiteral("The language's own"), QStringLiteral("12 hours (2 PM)"), QStringLiteral("24 hours (14)")},
           0, [](const mwv::PlannerOptions& o) { return static_cast<int>(o.pdf.clock); },
           [](mwv::PlannerOptions& o, int clock) { o.pdf.clock = static_cast<mwv::PdfClock>(clock); }, m.parent);
     }},
    {"notes", mwv::PlannerOption::Notes, "&Notes pages",
     "Notes pages after the day pages, with an index page whose lines open them",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* {
       return new NumberField(
           0, mwv::kMaxPdfNotesPages, QString(), [](const mwv::PlannerOptions& o) { return o.pdf.notesPages; },
           [](mwv::PlannerOptions& o, int pages) { o.pdf.notesPages = pages; }, m.parent);
     }},
    {"leftHanded", mwv::PlannerOption::LeftHanded, "Le&ft-handed", "Keep a tablet's toolbar margin on the right",
     Section::Pdf, [](const FieldMaking& m) -> OptionField* {
       return new TickField(
           QStringLiteral("The tablet's toolbar on the right"),
           [](const mwv::PlannerOptions& o) { return o.pdf.leftHanded; },
           [](mwv::PlannerOptions& o, bool ticked) { o.pdf.leftHanded = ticked; }, m.parent,
           [](const mwv::PlannerOptions& o) {
             const std::optional<mwv::PdfPageSize> page = mwv::PdfPageSizeNamed(o.page).size;
             if (!o.pdf.leftHanded || !page || page->toolbarMargin > 0) return std::string();
             const mwv::PdfChoices pdf = mwv::ChoicesWithOptions({}, mwv::OutputFormat::Pdf, o).pdf;
             return "Left-handed: " + mwv::LeftHandOnPaperNote(pdf);
           });
     }},
};
// clang-format on

// The problems a preview names, one a line.
std::vector<std::string> ProblemsOf(const mwv::PreviewDrawn& drawn) {
  std::vector<std::string> problems;
  std::string_view rest = drawn.note;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    if (end > 0) problems.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return problems;
}

QString SectionTitle(Section section) {
  return section == Section::Pdf ? QStringLiteral("PDF pages") : QStringLiteral("Planner");
}

}  // namespace

OptionsDialogLists SystemOptionsLists(const std::string& holidayFolder, bool languages) {
  const std::string folder = mwv::SystemZoneFolder();
  OptionsDialogLists lists{languages ? mwv::OfferedLanguages().languages : std::vector<mwv::LanguageOffered>{},
                           mwv::ZoneNamesIn(folder),
                           mwv::SystemZoneName(folder),
                           mwv::HolidayCodes(holidayFolder).codes,
                           {}};
  if (languages) lists.countries = HolidayCountryNames(lists.holidays);
  return lists;
}

std::vector<mwv::CountryNames> HolidayCountryNames(const std::vector<mwv::HolidayIndexEntry>& holidays) {
  std::vector<std::string> countries;
  for (const mwv::HolidayIndexEntry& entry : holidays) {
    if (entry.code.find('-') == std::string::npos) countries.push_back(entry.code);
  }
  return mwv::CountryNamesOf(countries);
}

PlannerOptionsDialog::PlannerOptionsDialog(const mwv::OptionsRequest& request, mwv::OptionsCheck check,
                                           OptionsDialogPorts ports, const OptionsDialogLists& lists, QWidget* parent)
    : QDialog(parent),
      request_(request),
      check_(std::move(check)),
      messages_(ports.messages),
      preview_(request.format == mwv::OutputFormat::Pdf ? ports.preview : nullptr),
      today_(ports.today) {
  setObjectName(QStringLiteral("PlannerOptions"));
  setWindowTitle(QStringLiteral("Planner options"));
  setFont(WindowFont(FontFace::MsSansSerif, 11));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ports.buttonFace);
  setPalette(colours);

  const bool pdf = request.format == mwv::OutputFormat::Pdf;
  auto* top = new QVBoxLayout(this);
  const std::string_view kind = mwv::FactsOf(request.format).kindOfFile;
  auto* heading = new QLabel(
      QStringLiteral("For %1").arg(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()))), this);
  heading->setFont(WindowFont(FontFace::MsSansSerif, 13, true));
  top->addWidget(heading);

  auto* body = new QHBoxLayout;
  top->addLayout(body, 1);
  // The options scroll, so every one of them can be reached on a small
  // screen, and the page beside them has the room that is left.
  optionsScroll_ = new QScrollArea(this);
  optionsScroll_->setObjectName(QStringLiteral("optionsScroll"));
  optionsScroll_->setWidgetResizable(true);
  optionsScroll_->setFrameShape(QFrame::NoFrame);
  optionsScroll_->setFocusPolicy(Qt::NoFocus);
  auto* column = new QWidget(optionsScroll_);
  column->setObjectName(QStringLiteral("optionsColumn"));
  body->addWidget(optionsScroll_, preview_ != nullptr ? 0 : 1);

  // One form for both sections, so their labels share one column.
  auto* form = new QFormLayout(column);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->setContentsMargins(0, 0, 4, 0);
  const FieldMaking making{ports, lists, column};
  QList<QWidget*> tabOrder;
  for (const Section section : {Section::Planner, Section::Pdf}) {
    if (section == Section::Pdf && !pdf) continue;
    // Headed as the window heads its lists.
    auto* title = new QLabel(SectionTitle(section), column);
    title->setFont(WindowFont(FontFace::TrebuchetMs, 16, true));
    form->addRow(title);
    for (const OptionRow& row : kOptionRows) {
      if (row.section != section || !mwv::FormatUses(request.format, row.option)) continue;
      OptionField* const field = row.make(making);
      field->setObjectName(QString::fromLatin1(row.name));
      field->Show(request.options);
      auto* label = new FieldLabel(QString::fromUtf8(row.label), column);
      label->setBuddy(field->TabStops().front());
      for (QWidget* described : {static_cast<QWidget*>(label), static_cast<QWidget*>(field)}) {
        described->setToolTip(QString::fromUtf8(row.hint));
      }
      form->addRow(label, field);
      tabOrder << field->TabStops();
      fields_.push_back(field);
      connect(field, &OptionField::changed, this, &PlannerOptionsDialog::FieldsChanged);
    }
  }
  optionsScroll_->setWidget(column);
  // However the focus comes to a field (Tab, its letter, a click), it is shown.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == nullptr || !optionsScroll_->widget()->isAncestorOf(now)) return;
    // After the scroll area's own scrolling on Tab, which centres a wide control.
    QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(now)] {
      if (shown != nullptr) ShowInOptions(*shown);
    });
  });

  // The page beside the options, headed as the sections are.
  QLabel* previewTitle = nullptr;
  if (preview_ != nullptr) {
    auto* pageColumn = new QVBoxLayout;
    body->addSpacing(12);
    body->addLayout(pageColumn, 1);
    previewTitle = new FieldLabel(QStringLiteral("Pre&view"), this);
    previewTitle->setFont(WindowFont(FontFace::TrebuchetMs, 16, true));
    pageColumn->addWidget(previewTitle);
    pagePreview_ = new PagePreview(today_, this);
    pagePreview_->setObjectName(QStringLiteral("preview"));
    previewTitle->setBuddy(pagePreview_->PageList());
    pageColumn->addWidget(pagePreview_, 1);
    tabOrder << pagePreview_->PageList();
    connect(pagePreview_, &PagePreview::pageChanged, this, &PlannerOptionsDialog::RefreshPreview);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* const ok = buttons->button(QDialogButtonBox::Ok);
  QPushButton* const cancel = buttons->button(QDialogButtonBox::Cancel);
  ok->setObjectName(QStringLiteral("ok"));
  cancel->setObjectName(QStringLiteral("cancel"));
  ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &PlannerOptionsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PlannerOptionsDialog::reject);
  top->addWidget(buttons);
  tabOrder << ok << cancel;

  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  tabOrder.front()->setFocus();
  const mwv::PlannerOptions shown = ReadOptions();
  for (OptionField* field : fields_) field->Follow(shown);

  // As large as every option and an A4 page want, as far as the screen has room.
  const QSize options = column->sizeHint() + QSize(optionsScroll_->verticalScrollBar()->sizeHint().width() + 2, 0);
  QSize wanted = options;
  if (pagePreview_ != nullptr) {
    const QSize page = PagePreview::PreferredPictureSize();
    wanted = QSize(
        options.width() + 12 + page.width(),
        std::max(options.height(), previewTitle->sizeHint().height() + pagePreview_->PageList()->sizeHint().height() +
                                       2 * top->spacing() + page.height()));
  }
  const QMargins margins = top->contentsMargins();
  wanted += QSize(margins.left() + margins.right(), margins.top() + margins.bottom() + heading->sizeHint().height() +
                                                        buttons->sizeHint().height() + 2 * top->spacing());
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  // The window manager's frame, which the dialog does not know before it is shown.
  const QSize room = screen->availableGeometry().size() - QSize(16, 40);
  // The options as wide as they want, while the page keeps its smallest room.
  if (pagePreview_ != nullptr) {
    const int besidePage =
        room.width() - margins.left() - margins.right() - 12 - pagePreview_->minimumSizeHint().width();
    optionsScroll_->setMinimumWidth(std::min(options.width(), besidePage));
  }
  resize(wanted.boundedTo(room).expandedTo(minimumSizeHint()));
}

void PlannerOptionsDialog::OfferLanguages(const std::vector<mwv::LanguageOffered>& languages) {
  if (auto* field = findChild<LanguageField*>()) field->Offer(languages);
}

void PlannerOptionsDialog::OfferCountries(const std::vector<mwv::CountryNames>& countries) {
  if (auto* field = findChild<HolidaysField*>()) field->OfferCountries(countries);
}

void PlannerOptionsDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  // The preview opens the PDF module and its fonts: a moment the showing does not wait for.
  QTimer::singleShot(0, this, [this, task = std::move(afterFirstPaint_)] {
    RefreshPreview();
    if (task) task();
  });
  afterFirstPaint_ = nullptr;
}

void PlannerOptionsDialog::ShowInOptions(const QWidget& control) {
  const QRect place(control.mapTo(optionsScroll_->widget(), QPoint(0, 0)), control.size());
  const QSize view = optionsScroll_->viewport()->size();
  constexpr int kMargin = 8;
  QScrollBar* down = optionsScroll_->verticalScrollBar();
  if (place.top() - kMargin < down->value() || place.height() + 2 * kMargin > view.height()) {
    down->setValue(place.top() - kMargin);
  } else if (place.bottom() + kMargin >= down->value() + view.height()) {
    down->setValue(place.bottom() + kMargin - view.height() + 1);
  }
  // Across only as far as the control's middle needs, so the labels stay in sight.
  QScrollBar* across = optionsScroll_->horizontalScrollBar();
  const int middle = place.center().x();
  if (middle < view.width() - kMargin) {
    across->setValue(0);
  } else if (middle < across->value() || middle >= across->value() + view.width()) {
    across->setValue(middle - view.width() / 2);
  }
}

void PlannerOptionsDialog::FieldsChanged() {
  const mwv::PlannerOptions options = ReadOptions();
  for (OptionField* field : fields_) field->Follow(options);
  RefreshPreview();
}

void PlannerOptionsDialog::RefreshPreview() {
  if (pagePreview_ == nullptr) return;
  const QSize box = pagePreview_->PixelBox();
  // Called from a signal: nothing may escape into Qt's event loop.
  try {
    const mwv::PreviewDrawn drawn = preview_->Draw({request_.window, ReadOptions(), request_.dateSeparator,
                                                    pagePreview_->Page(), today_, box.width(), box.height()});
    pagePreview_->Show(drawn, ProblemsOf(drawn));
  } catch (const std::exception& error) {
    pagePreview_->Show({}, {std::string("No preview: ") + error.what()});
  } catch (...) {
    pagePreview_->Show({}, {"No preview: an unexpected error occurred."});
  }
}

mwv::PlannerOptions PlannerOptionsDialog::ReadOptions() const {
  mwv::PlannerOptions options = request_.options;
  for (const OptionField* field : fields_) field->Read(options);
  return options;
}

void PlannerOptionsDialog::accept() {
  std::optional<std::string> problem;
  // Reading the dates files may take a moment.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    problem = check_(ReadOptions());
  } catch (const std::exception& error) {
    problem = error.what();
  } catch (...) {
    problem = "An unexpected error occurred.";
  }
  QApplication::restoreOverrideCursor();
  if (problem) {
    messages_.ShowError(*problem);
    return;
  }
  QDialog::accept();
}
