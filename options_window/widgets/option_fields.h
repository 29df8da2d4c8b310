// The fields of the options dialog, one per option: each holds its option in
// its controls, shows it (Show) and reads it back (Read), and tells of every
// change the user makes (changed).
#pragma once

#include <QColor>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "holiday_data.h"
#include "offer_picker.h"
#include "planner_options.h"

class ColourDialog;
class DatesFilePicker;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QModelIndex;
class QSpinBox;

class OptionField : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual void Show(const mwv::PlannerOptions& options) = 0;
  virtual void Read(mwv::PlannerOptions& options) const = 0;
  // The controls Tab visits, in reading order; the first is the label's buddy.
  virtual QList<QWidget*> TabStops() const = 0;
  // After any field's change: what a field says of the options as a whole.
  virtual void Follow(const mwv::PlannerOptions& /*options*/) {}

 signals:
  void changed();
};

// A button that shows a colour and lets the user pick another in the colour
// dialog.
class ColourButton : public QPushButton {
  Q_OBJECT

 public:
  ColourButton(ColourDialog& dialog, std::vector<QColor>& customColours, const QColor& buttonFace,
               QWidget* parent = nullptr);

  QColor Colour() const { return colour_; }
  void SetColour(const QColor& colour);

 signals:
  void colourPicked();

 private:
  void Pick();

  ColourDialog& dialog_;
  std::vector<QColor>& customColours_;
  QColor buttonFace_;
  QColor colour_;
};

// An editable list of languages, each in itself with its tag; a tag or a
// name typed picks its language. The built-in English comes first.
class LanguageField : public OptionField {
  Q_OBJECT

 public:
  // `offered`: the languages of the names module, none when it cannot be
  // opened or is not read yet.
  LanguageField(const std::vector<mwv::LanguageOffered>& offered, QWidget* parent = nullptr);
  // Adds languages after the list's own, leaving what it shows or holds typed as it is.
  void Offer(const std::vector<mwv::LanguageOffered>& offered);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  std::vector<mwv::LanguageOffered> offered_;
  OfferIndex index_;  // item by item
  QComboBox* list_;
};

// A fixed list whose items stand for one int option each.
class NumberListField : public OptionField {
  Q_OBJECT

 public:
  using Get = int (*)(const mwv::PlannerOptions&);
  using Set = void (*)(mwv::PlannerOptions&, int);
  // Item i stands for first + i.
  NumberListField(const QStringList& items, int first, Get get, Set set, QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  int first_;
  Get get_;
  Set set_;
  QComboBox* list_;
};

// A fixed list whose items stand for the int options of `values`, item by item.
class ValueListField : public OptionField {
  Q_OBJECT

 public:
  using Get = int (*)(const mwv::PlannerOptions&);
  using Set = void (*)(mwv::PlannerOptions&, int);
  ValueListField(const QStringList& items, std::vector<int> values, Get get, Set set, QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  std::vector<int> values_;
  Get get_;
  Set set_;
  QComboBox* list_;
};

// A whole number, kept as typed; the range is the option's, for the preview
// and OK to name a number outside it.
class NumberField : public OptionField {
  Q_OBJECT

 public:
  using Get = int (*)(const mwv::PlannerOptions&);
  using Set = void (*)(mwv::PlannerOptions&, int);
  NumberField(int first, int last, const QString& suffix, Get get, Set set, QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  Get get_;
  Set set_;
  QSpinBox* box_;
};

// One tick box for a yes-or-no option, with a note under it where the
// options as a whole give one.
class TickField : public OptionField {
  Q_OBJECT

 public:
  using Get = bool (*)(const mwv::PlannerOptions&);
  using Set = void (*)(mwv::PlannerOptions&, bool);
  using Note = std::string (*)(const mwv::PlannerOptions&);  // empty: none
  TickField(const QString& caption, Get get, Set set, QWidget* parent = nullptr, Note note = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;
  void Follow(const mwv::PlannerOptions& options) override;

 private:
  Get get_;
  Set set_;
  Note noteOf_;
  QCheckBox* box_;
  QLabel* note_ = nullptr;
};

// A row of tick boxes, one per member of a set.
class TickSetField : public OptionField {
  Q_OBJECT

 public:
  // Which members of the options' set are ticked, box by box.
  using Get = std::vector<bool> (*)(const mwv::PlannerOptions&);
  using Set = void (*)(mwv::PlannerOptions&, const std::vector<bool>&);
  TickSetField(const QStringList& captions, Get get, Set set, QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  Get get_;
  Set set_;
  std::vector<QCheckBox*> boxes_;
};

// The highlight colour.
class ColourField : public OptionField {
  Q_OBJECT

 public:
  ColourField(ColourDialog& dialog, std::vector<QColor>& customColours, const QColor& buttonFace,
              QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  ColourButton* button_;
};

// The colour of days with special dates, when there is one.
class DatesColourField : public OptionField {
  Q_OBJECT

 public:
  static constexpr mwv::Rgb kFirstColour{0xFF, 0xC0, 0xCB};  // pink, until the user picks one

  DatesColourField(ColourDialog& dialog, std::vector<QColor>& customColours, const QColor& buttonFace,
                   QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  QCheckBox* box_;
  ColourButton* button_;
};

// The dates files, in the order they are read, with Add... and Remove.
class DatesFilesField : public OptionField {
  Q_OBJECT

 public:
  explicit DatesFilesField(DatesFilePicker& picker, QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  void Add();
  void Remove();
  void EnableRemove();

  DatesFilePicker& picker_;
  QListWidget* files_;
  QPushButton* add_;
  QPushButton* remove_;
};

// The holidays' countries and regions: their codes or names, several at
// once, joined by commas. Typing part of a name or code offers those that
// hold it; picking one puts its code in place of what was typed.
class HolidaysField : public OptionField {
  Q_OBJECT

 public:
  // `codes`: every code there are holidays for, with its name; `countries`:
  // what else their countries are called, none when not read yet.
  HolidaysField(const std::vector<mwv::HolidayIndexEntry>& codes, const std::vector<mwv::CountryNames>& countries,
                QWidget* parent = nullptr);
  // More names of the countries, found after those it has.
  void OfferCountries(const std::vector<mwv::CountryNames>& countries);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  // Puts the code in place of what is typed between the commas around the cursor.
  void Take(const QString& code);

  OfferIndex index_;
  QLineEdit* edit_;
  OfferPicker* picker_ = nullptr;
};

// The day page's schedule: its hours, or none for writing lines alone.
class HoursField : public OptionField {
  Q_OBJECT

 public:
  explicit HoursField(QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  void EnableHours();

  QCheckBox* shown_;
  QSpinBox* from_;
  QSpinBox* to_;
};

// An editable list of zone names, the system's zone first.
class TimeZoneField : public OptionField {
  Q_OBJECT

 public:
  // `systemZone`: the system zone's name, empty when it cannot be told.
  TimeZoneField(const std::vector<std::string>& zones, const std::string& systemZone, QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  OfferIndex index_;  // item by item
  QComboBox* list_;
};

// The PDF's page: a paper, a tablet, or a size of the user's own in mm; the
// sides show the page picked, and a size of one's own starts from them. A
// side out of bounds is kept as typed, for the preview and OK to name.
class PageField : public OptionField {
  Q_OBJECT

 public:
  explicit PageField(QWidget* parent = nullptr);
  void Show(const mwv::PlannerOptions& options) override;
  void Read(mwv::PlannerOptions& options) const override;
  QList<QWidget*> TabStops() const override;

 private:
  bool OwnSize() const;
  void EnableSides();
  void ShowSides(const std::string& page);

  QComboBox* list_;
  QDoubleSpinBox* width_;
  QDoubleSpinBox* height_;
};
