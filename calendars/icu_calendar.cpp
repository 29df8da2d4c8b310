#include "icu_calendar.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>

#include <cmath>
#include <memory>

#include "calendar.h"
#include "calendar_table_texts.h"
#include "calendar_tables.h"

namespace mwv {
namespace {

constexpr double kDayMs = 86400000.0;

// How a calendar's years are numbered and where its corrected dates come from.
struct KindFacts {
  const char* icuType;
  int extendedYearOffset;   // ICU's extended year minus the year --year names
  std::string_view table;   // the authority's table; empty where ICU agrees with it
};

KindFacts FactsOf(CalendarKind kind) {
  switch (kind) {
    case CalendarKind::Gregorian: return {"gregorian", 0, {}};
    case CalendarKind::Persian: return {"persian", 0, {}};
    case CalendarKind::Hebrew: return {"hebrew", 0, kHebrewTable};
    case CalendarKind::IslamicUmalqura: return {"islamic-umalqura", 0, kUmmAlQuraTable};
    case CalendarKind::IslamicCivil: return {"islamic-civil", 0, {}};
    case CalendarKind::Ethiopic: return {"ethiopic", 0, {}};
    case CalendarKind::Coptic: return {"coptic", 0, {}};
    case CalendarKind::Indian: return {"indian", 0, {}};
    case CalendarKind::Buddhist: return {"buddhist", -543, {}};
    case CalendarKind::Japanese: return {"japanese", 0, {}};
    case CalendarKind::Roc: return {"roc", 1911, {}};
    // The lunar year that begins in Gregorian year Y is ICU's Y + 2637 (Chinese), Y + 2333 (Korean).
    case CalendarKind::Chinese: return {"chinese", 2637, kChineseTable};
    case CalendarKind::Dangi: return {"dangi", 2333, kDangiTable};
  }
  return {"gregorian", 0, {}};
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

struct IcuFields {
  int extendedYear;
  int month;  // ICU's, 0-based
  bool leap;
  int date;
};

// The planner's Gregorian days: no year reaches outside them.
const std::int64_t kFirstPlannerDay = CivilDate{1753, 1, 1}.DayCount();
const std::int64_t kLastPlannerDay = CivilDate{2199, 12, 31}.DayCount();
// ICU is asked about days a little beyond them, for the years at the edges.
constexpr std::int64_t kMargin = 800;

class IcuCalendar final : public CalendarSystem {
 public:
  IcuCalendar(CalendarKind kind, std::unique_ptr<icu::Calendar> calendar, std::optional<CalendarTable> table,
              const icu::Locale& locale, UErrorCode& status)
      : kind_(kind), facts_(FactsOf(kind)), calendar_(std::move(calendar)), table_(std::move(table)) {
    // An era's year as the language writes it: "令和9年", "9 Reiwa".
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return;
    const icu::UnicodeString eraYear = generator->getBestPattern(u"Gy", status);
    for (std::size_t i = 0; i < kPatterns.size(); ++i) {
      const icu::UnicodeString pattern = i == kEraYear ? eraYear : icu::UnicodeString(kPatterns[i]);
      formats_[i] = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
      if (U_FAILURE(status)) return;
      formats_[i]->adoptCalendar(calendar_->clone());
    }
    if (U_FAILURE(status)) return;
    const std::optional<int> first = YearOf(kFirstPlannerDay);
    const std::optional<int> last = YearOf(kLastPlannerDay);
    if (!first || !last) {
      status = U_INTERNAL_PROGRAM_ERROR;
      return;
    }
    firstYear_ = *first;
    lastYear_ = *last;
    const std::optional<CalendarYear> firstYear = Build(firstYear_);
    const std::optional<CalendarYear> lastYear = Build(lastYear_);
    if (!firstYear || !lastYear) {
      status = U_INTERNAL_PROGRAM_ERROR;
      return;
    }
    if (firstYear->FirstDay() < kFirstPlannerDay) ++firstYear_;
    if (lastYear->LastDay() > kLastPlannerDay) --lastYear_;
  }

  CalendarKind Kind() const noexcept override { return kind_; }
  int FirstYear() const noexcept override { return firstYear_; }
  int LastYear() const noexcept override { return lastYear_; }

  std::optional<CalendarYear> Year(int year) const noexcept override {
    if (year < firstYear_ || year > lastYear_) return std::nullopt;
    try {
      return Build(year);
    } catch (...) {
      return std::nullopt;
    }
  }

  std::optional<CalendarDay> Day(std::int64_t day) const noexcept override {
    try {
      const std::optional<int> year = YearOf(day);
      if (!year || *year < firstYear_ || *year > lastYear_) return std::nullopt;
      if (!cached_ || cached_->year != *year) cached_ = Build(*year);
      if (!cached_) return std::nullopt;
      for (std::size_t i = 0; i < cached_->months.size(); ++i) {
        const CalendarMonth& month = cached_->months[i];
        if (day >= month.firstDay && day < month.firstDay + month.length)
          return CalendarDay{*year, static_cast<int>(i), static_cast<int>(day - month.firstDay + 1)};
      }
      return std::nullopt;
    } catch (...) {
      return std::nullopt;
    }
  }

  std::string DateText(std::int64_t day) const noexcept override {
    try {
      // Day() leaves the day's year in the cache.
      const std::optional<CalendarDay> place = Day(day);
      if (!place || !cached_) return {};
      const CalendarMonth& month = cached_->months[static_cast<std::size_t>(place->monthIndex)];
      return std::to_string(place->day) + " " + month.nameInDate + " " + month.yearText;
    } catch (...) {
      return {};
    }
  }

 private:
  // Stand-alone and in-date names, wide and abbreviated; the era; the cyclic year.
  static constexpr std::array<const char16_t*, 6> kPatterns{u"LLLL", u"LLL", u"MMMM", u"MMM", u"Gy", u"U"};
  enum Pattern { kAlone, kShortAlone, kInDate, kShortInDate, kEraYear, kCyclicYear };

  std::optional<IcuFields> FieldsOf(std::int64_t day) const {
    if (day < kFirstPlannerDay - kMargin || day > kLastPlannerDay + kMargin) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(static_cast<double>(day) * kDayMs, status);
    const IcuFields fields{calendar_->get(UCAL_EXTENDED_YEAR, status), calendar_->get(UCAL_MONTH, status),
                           calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0, calendar_->get(UCAL_DATE, status)};
    if (U_FAILURE(status)) return std::nullopt;
    return fields;
  }

  std::optional<int> YearOf(std::int64_t day) const {
    if (table_) {
      if (const TableYear* year = table_->YearOfDay(day)) return year->year;
    }
    const std::optional<IcuFields> fields = FieldsOf(day);
    if (!fields) return std::nullopt;
    int year = fields->extendedYear - facts_.extendedYearOffset;
    // Beside the table, its own first and last days win over ICU's.
    if (table_ && !table_->years.empty()) {
      if (day < table_->years.front().firstDay && year >= table_->years.front().year) year = table_->years.front().year - 1;
      if (day > table_->years.back().firstDay && year <= table_->years.back().year) year = table_->years.back().year + 1;
    }
    return year;
  }

  icu::UnicodeString Format(Pattern pattern, double when) const {
    icu::UnicodeString text;
    formats_[pattern]->format(when, text);
    return text;
  }

  // The four names of ICU's month `icuMonth` in extended year `extendedYear`;
  // a leap month's through the language's leap pattern, found on a month ICU
  // itself has as leap, so that a table's leap month ICU has not is named too.
  void Name(int extendedYear, int icuMonth, bool leap, CalendarMonth& month) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::Calendar& calendar = *calendar_;
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, extendedYear);
    calendar.set(UCAL_MONTH, icuMonth);
    calendar.set(UCAL_IS_LEAP_MONTH, 0);
    // The first: the Ethiopian and Coptic thirteenth month has only 5 or 6 days.
    calendar.set(UCAL_DATE, 1);
    const double when = calendar.getTime(status);
    if (U_FAILURE(status)) return;
    std::string* names[] = {&month.name, &month.shortName, &month.nameInDate, &month.shortNameInDate};
    for (int pattern = kAlone; pattern <= kShortInDate; ++pattern) {
      icu::UnicodeString name = Format(static_cast<Pattern>(pattern), when);
      if (leap) name = LeapName(static_cast<Pattern>(pattern), name);
      *names[pattern] = Utf8(name);
    }
  }

  // The 2023 lunar year has a leap second month in both lunar calendars.
  icu::UnicodeString LeapName(Pattern pattern, const icu::UnicodeString& name) const {
    if (!leapPatterns_[pattern]) {
      UErrorCode status = U_ZERO_ERROR;
      icu::Calendar& calendar = *calendar_;
      const auto when = [&](bool leap) {
        calendar.clear();
        calendar.set(UCAL_EXTENDED_YEAR, 2023 + facts_.extendedYearOffset);
        calendar.set(UCAL_MONTH, 1);
        calendar.set(UCAL_IS_LEAP_MONTH, leap ? 1 : 0);
        calendar.set(UCAL_DATE, 1);
        return calendar.getTime(status);
      };
      const icu::UnicodeString plain = Format(pattern, when(false));
      icu::UnicodeString leapName = Format(pattern, when(true));
      const int32_t at = leapName.indexOf(plain);
      icu::UnicodeString made = leapName;
      if (at >= 0 && !plain.isEmpty()) made = leapName.replace(at, plain.length(), u"{0}");
      leapPatterns_[pattern] = made;
    }
    icu::UnicodeString out = *leapPatterns_[pattern];
    const int32_t at = out.indexOf(u"{0}");
    return at >= 0 ? out.replace(at, 3, name) : out + name;
  }

  std::string EraYearText(std::int64_t day) const { return Utf8(Format(kEraYear, static_cast<double>(day) * kDayMs)); }

  // ICU's month of the table's month: the Hebrew table counts from Tishri,
  // ICU numbers Adar I 5 and leaves it out of a common year.
  int IcuMonthOf(const TableYear& year, std::size_t index) const {
    const TableMonth& month = year.months[index];
    if (kind_ == CalendarKind::Hebrew) {
      const bool leapYear = year.months.size() == 13;
      return leapYear || month.number <= 5 ? month.number - 1 : month.number;
    }
    return month.number - 1;
  }

  std::optional<CalendarYear> FromTable(const TableYear& table) const {
    CalendarYear year;
    year.year = table.year;
    std::int64_t first = table.firstDay;
    for (std::size_t i = 0; i < table.months.size(); ++i) {
      CalendarMonth month;
      month.firstDay = first;
      month.length = table.months[i].length;
      month.number = table.months[i].number;
      month.leap = table.months[i].leap;
      const bool lunarLeap = month.leap && kind_ != CalendarKind::Hebrew;
      Name(table.year + facts_.extendedYearOffset, IcuMonthOf(table, i), lunarLeap, month);
      first += month.length;
      year.months.push_back(std::move(month));
    }
    return year;
  }

  std::optional<CalendarYear> FromIcu(int year) const {
    const int extended = year + facts_.extendedYearOffset;
    UErrorCode status = U_ZERO_ERROR;
    calendar_->clear();
    calendar_->set(UCAL_EXTENDED_YEAR, extended);
    calendar_->set(UCAL_MONTH, 0);
    calendar_->set(UCAL_DATE, 1);
    const double when = calendar_->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    auto first = static_cast<std::int64_t>(std::floor(when / kDayMs));
    // The fields above name the year's first day; a year is never 400 days off.
    const auto extendedOf = [this](std::int64_t day) -> std::optional<int> {
      const std::optional<IcuFields> fields = FieldsOf(day);
      return fields ? std::optional<int>(fields->extendedYear) : std::nullopt;
    };
    for (int step = 0; step < 400 && extendedOf(first - 1) == extended; ++step) --first;
    for (int step = 0; step < 400 && extendedOf(first).value_or(extended) < extended; ++step) ++first;
    if (extendedOf(first) != extended) return std::nullopt;

    CalendarYear out;
    out.year = year;
    const bool hebrewLeap = kind_ == CalendarKind::Hebrew && HebrewLeap(extended);
    for (std::int64_t day = first; day < first + 400; ++day) {
      const std::optional<IcuFields> fields = FieldsOf(day);
      if (!fields) return std::nullopt;
      if (fields->extendedYear != extended) break;
      if (fields->date == 1 || out.months.empty()) {
        CalendarMonth month;
        month.firstDay = day;
        if (kind_ == CalendarKind::Hebrew) {
          month.number = hebrewLeap || fields->month < 5 ? fields->month + 1 : fields->month;
          month.leap = fields->month == 5;
        } else {
          month.number = fields->month + 1;
          month.leap = fields->leap;
        }
        Name(extended, fields->month, fields->leap, month);
        out.months.push_back(std::move(month));
      }
      ++out.months.back().length;
    }
    if (out.months.empty()) return std::nullopt;
    // Beside the table, the table's days win.
    if (table_ && !table_->years.empty()) {
      const TableYear& front = table_->years.front();
      const TableYear& back = table_->years.back();
      if (year == front.year - 1) {
        const std::int64_t end = front.firstDay - 1;
        out.months.back().length += static_cast<int>(end - out.LastDay());
      }
      if (year == back.year + 1) {
        std::int64_t backEnd = back.firstDay;
        for (const TableMonth& month : back.months) backEnd += month.length;
        const std::int64_t shift = backEnd - out.FirstDay();
        out.months.front().firstDay += shift;
        out.months.front().length -= static_cast<int>(shift);
      }
    }
    return out;
  }

  bool HebrewLeap(int year) const { return (7 * year + 1) % 19 < 7; }

  std::optional<CalendarYear> Build(int year) const {
    std::optional<CalendarYear> built;
    if (table_) {
      if (const TableYear* fromTable = table_->Year(year)) built = FromTable(*fromTable);
    }
    if (!built) built = FromIcu(year);
    if (!built) return std::nullopt;
    // The year as the headings show it.
    const std::int64_t middle = built->FirstDay() + (built->LastDay() - built->FirstDay()) / 2;
    std::string text = std::to_string(year);
    if (kind_ == CalendarKind::Chinese || kind_ == CalendarKind::Dangi)
      text = Utf8(Format(kCyclicYear, static_cast<double>(middle) * kDayMs));
    for (CalendarMonth& month : built->months)
      month.yearText = kind_ == CalendarKind::Japanese ? EraYearText(month.firstDay) : text;
    return built;
  }

  CalendarKind kind_;
  KindFacts facts_;
  // ICU's calendars and formats keep state: one calendar is asked by one thread at a time.
  std::unique_ptr<icu::Calendar> calendar_;
  std::array<std::unique_ptr<icu::SimpleDateFormat>, kPatterns.size()> formats_;
  mutable std::array<std::optional<icu::UnicodeString>, kPatterns.size()> leapPatterns_;
  std::optional<CalendarTable> table_;
  mutable std::optional<CalendarYear> cached_;
  int firstYear_ = 0;
  int lastYear_ = -1;
};

bool LocaleOf(std::string_view tag, icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  locale = icu::Locale::forLanguageTag(tag.empty() ? icu::StringPiece("en")
                                                   : icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())),
                                       status);
  return U_SUCCESS(status) && !locale.isBogus() && *locale.getLanguage() != '\0';
}

}  // namespace

CalendarLoad LoadIcuCalendar(CalendarKind kind, std::string_view tag) {
  const KindFacts facts = FactsOf(kind);
  icu::Locale locale;
  if (!LocaleOf(tag, locale)) return {nullptr, "\"" + std::string(tag) + "\" is not a language tag"};
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", facts.icuType, status);
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
  if (U_FAILURE(status) || !calendar)
    return {nullptr, "ICU could not make the " + std::string(CalendarKey(kind)) + " calendar (" + u_errorName(status) + ")"};
  std::optional<CalendarTable> table;
  if (!facts.table.empty()) {
    CalendarTableRead read = ReadCalendarTable(facts.table);
    if (!read.table)
      return {nullptr, "the " + std::string(CalendarKey(kind)) + " calendar's table is damaged: " + read.error};
    table = std::move(read.table);
  }
  auto made = std::make_unique<IcuCalendar>(kind, std::move(calendar), std::move(table), locale, status);
  if (U_FAILURE(status))
    return {nullptr, "ICU could not make the " + std::string(CalendarKey(kind)) + " calendar (" + u_errorName(status) + ")"};
  return {std::move(made), {}};
}

CalendarKind IcuPreferredCalendar(std::string_view tag) {
  icu::Locale locale;
  if (tag.empty() || !LocaleOf(tag, locale)) return CalendarKind::Gregorian;
  UErrorCode status = U_ZERO_ERROR;
  // The region the language is most likely written in decides ("fa" is Iran's).
  icu::Locale likely(locale);
  likely.addLikelySubtags(status);
  if (U_FAILURE(status)) return CalendarKind::Gregorian;
  UEnumeration* values = ucal_getKeywordValuesForLocale("calendar", likely.getName(), true, &status);
  CalendarKind kind = CalendarKind::Gregorian;
  if (U_SUCCESS(status) && values != nullptr) {
    int32_t length = 0;
    const char* first = uenum_next(values, &length, &status);
    if (U_SUCCESS(status) && first != nullptr)
      kind = CalendarKindOfKey(std::string_view(first, static_cast<std::size_t>(length))).value_or(CalendarKind::Gregorian);
  }
  uenum_close(values);
  return kind;
}

std::string IcuCalendarDisplayName(CalendarKind kind, std::string_view tag) {
  icu::Locale language;
  if (!LocaleOf(tag, language)) return {};
  UErrorCode status = U_ZERO_ERROR;
  const std::string named = std::string("und@calendar=") + FactsOf(kind).icuType;
  std::array<UChar, 200> name{};
  const int32_t length = uloc_getDisplayKeywordValue(named.c_str(), "calendar", language.getName(), name.data(),
                                                     static_cast<int32_t>(name.size()), &status);
  if (U_FAILURE(status) || length <= 0 || length > static_cast<int32_t>(name.size())) return {};
  return Utf8(icu::UnicodeString(name.data(), length));
}

}  // namespace mwv
