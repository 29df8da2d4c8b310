#include "icu_calendar_names.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numsys.h>
#include <unicode/ucal.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "utf8_text.h"

namespace mwv {

// The strings the views in `names` point into. It lives on the heap and is
// never copied or moved, so short strings kept inside a std::string do not
// move away from under the views when the owner is moved.
struct IcuCalendarNames::Storage {
  Storage() = default;
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  std::array<std::string, 13> monthInDate, shortMonthInDate, monthAlone, shortMonthAlone;
  std::array<std::string, 8> weekday, shortWeekday, narrowWeekday;
  std::array<std::string, 2> dayPeriods;
  std::string textLanguage;
  std::array<std::string, 10> digits;
  std::string shortDateSeparator;
  CalendarNames names;
};

IcuCalendarNames::IcuCalendarNames(std::unique_ptr<const Storage> storage) : storage_(std::move(storage)) {}
IcuCalendarNames::IcuCalendarNames(IcuCalendarNames&&) noexcept = default;
IcuCalendarNames& IcuCalendarNames::operator=(IcuCalendarNames&&) noexcept = default;
IcuCalendarNames::~IcuCalendarNames() = default;

const CalendarNames& IcuCalendarNames::Names() const { return storage_->names; }

namespace {

constexpr std::string_view kExamples = "such as de, fr, pl or pt-BR";
// ICU's own bound on a locale ID; a tag becomes one, and may grow on the way
// ("-u-ca-" turns into "@calendar=").
constexpr std::size_t kLongestLocaleId = ULOC_FULLNAME_CAPACITY - 1;

IcuNamesResult Refused(std::string message) { return {std::nullopt, std::move(message)}; }

IcuNamesResult NotATag(std::string_view tag) {
  return Refused(Quoted(tag) + " is not a language tag; give one " + std::string(kExamples));
}

IcuNamesResult TooLong(std::string_view tag) {
  return Refused(Quoted(tag) + " is too long for a language tag (at most " + std::to_string(kLongestLocaleId) +
                 " characters); give one " + std::string(kExamples));
}

IcuNamesResult Unknown(std::string_view tag) {
  return Refused("ICU does not know the month and weekday names for " + Quoted(tag) + "; give a language it knows, " +
                 std::string(kExamples));
}

bool IsTagByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Whether ICU has a resource bundle for the locale or one of its parents.
// ures_open falls back to the process's default locale and then to root
// when it has none, and says so only through this warning.
bool HasOwnLocaleData(const char* localeId) {
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* bundle = ures_open(nullptr, localeId, &status);
  ures_close(bundle);
  return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

// ICU counts weekdays from Sunday (UCAL_SUNDAY = 1); ours are 1 = Monday .. 7 = Sunday.
int IcuWeekday(int weekday) { return weekday == 7 ? UCAL_SUNDAY : UCAL_MONDAY + weekday - 1; }

struct IcuTable {
  const icu::UnicodeString* names;
  int32_t count;
};

IcuTable Months(const icu::DateFormatSymbols& symbols, icu::DateFormatSymbols::DtContextType context,
                icu::DateFormatSymbols::DtWidthType width) {
  IcuTable table{};
  table.names = symbols.getMonths(table.count, context, width);
  return table;
}

IcuTable Weekdays(const icu::DateFormatSymbols& symbols, icu::DateFormatSymbols::DtWidthType width,
                  icu::DateFormatSymbols::DtContextType context = icu::DateFormatSymbols::FORMAT) {
  IcuTable table{};
  table.names = symbols.getWeekdays(table.count, context, width);
  return table;
}

bool IsComplete(IcuTable table, int32_t count, int32_t first) {
  if (table.names == nullptr || table.count != count) return false;
  for (int32_t i = first; i < count; ++i) {
    if (table.names[i].isEmpty()) return false;
  }
  return true;
}

bool SameNames(IcuTable a, IcuTable b) {
  if (a.count != b.count) return false;
  for (int32_t i = 0; i < a.count; ++i) {
    if (a.names[i] != b.names[i]) return false;
  }
  return true;
}

void CopyMonths(IcuTable table, std::array<std::string, 13>& texts, CalendarNames::Months& views) {
  for (std::size_t month = 1; month <= 12; ++month) {
    table.names[month - 1].toUTF8String(texts[month]);
    views[month] = texts[month];
  }
}

void CopyWeekdays(IcuTable table, std::array<std::string, 8>& texts, CalendarNames::Weekdays& views) {
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const auto index = static_cast<std::size_t>(weekday);
    table.names[IcuWeekday(weekday)].toUTF8String(texts[index]);
    views[index] = texts[index];
  }
}

// Whether a pattern's day period ('a') comes before its hour, quoted text aside.
bool DayPeriodFirst(const icu::UnicodeString& pattern) {
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length(); ++i) {
    const char16_t c = pattern.charAt(i);
    if (c == u'\'') quoted = !quoted;
    if (quoted) continue;
    if (c == u'a' || c == u'b' || c == u'B') return true;
    if (c == u'h' || c == u'K' || c == u'H' || c == u'k') return false;
  }
  return false;
}

// The language's hour cycle and its words for the halves of the day. A
// language whose clock ICU cannot tell keeps the 24 hours of the built-in names.
void CopyClock(const icu::Locale& locale, const icu::DateFormatSymbols& symbols, std::array<std::string, 2>& texts,
               CalendarNames& names) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status) || !generator) return;
  const UDateFormatHourCycle cycle = generator->getDefaultHourCycle(status);
  if (U_FAILURE(status)) return;
  const icu::UnicodeString twelveHour = generator->getBestPattern(icu::UnicodeString(u"hm"), status);
  if (U_FAILURE(status)) return;
  int32_t count = 0;
  const icu::UnicodeString* periods = symbols.getAmPmStrings(count);
  if (periods == nullptr || count < 2 || periods[0].isEmpty() || periods[1].isEmpty()) return;
  for (std::size_t half = 0; half < 2; ++half) {
    periods[half].toUTF8String(texts[half]);
    names.dayPeriods[half] = texts[half];
  }
  names.twelveHourClock = cycle == UDAT_HOUR_CYCLE_11 || cycle == UDAT_HOUR_CYCLE_12;
  names.dayPeriodFirst = DayPeriodFirst(twelveHour);
}

// The language's week as its Gregorian calendar has it (a language whose
// default calendar is another still plans Gregorian years). A language whose
// week ICU cannot tell keeps the built-in names' ISO week.
void CopyWeek(const icu::Locale& locale, CalendarNames& names) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::GregorianCalendar calendar(locale, status);
  if (U_FAILURE(status)) return;
  const UCalendarDaysOfWeek first = calendar.getFirstDayOfWeek(status);
  const uint8_t minimal = calendar.getMinimalDaysInFirstWeek();
  if (U_FAILURE(status) || first < UCAL_SUNDAY || first > UCAL_SATURDAY || minimal < 1 || minimal > 7) return;
  names.firstWeekday = first == UCAL_SUNDAY ? 7 : first - UCAL_MONDAY + 1;
  names.minimalDaysInFirstWeek = minimal;
}

// Direction, and the language with its likely region ("zh" is written in
// China, "zh-Hant" in Taiwan): fonts differ by region for Han characters.
void CopyScript(const icu::Locale& locale, std::string& textLanguage, CalendarNames& names) {
  names.rightToLeft = locale.isRightToLeft();
  icu::Locale likely(locale);
  UErrorCode status = U_ZERO_ERROR;
  likely.addLikelySubtags(status);
  const icu::Locale& known = U_SUCCESS(status) && !likely.isBogus() ? likely : locale;
  textLanguage = known.getLanguage();
  // A two-letter country only: fonts know no "001" for the world.
  if (std::strlen(known.getCountry()) == 2) textLanguage.append("-").append(known.getCountry());
  names.textLanguage = textLanguage;
}

// The digits of the language's default numbering system, where it is one of
// ten digits in a row; an algorithmic one (Hebrew letters, Roman numerals)
// or one ICU cannot tell keeps ASCII.
void CopyDigits(const icu::Locale& locale, std::array<std::string, 10>& texts, CalendarNames& names) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::NumberingSystem> system(icu::NumberingSystem::createInstance(locale, status));
  if (U_FAILURE(status) || !system || system->isAlgorithmic() || system->getRadix() != 10) return;
  const icu::UnicodeString description = system->getDescription();
  if (description.countChar32() != 10) return;
  std::array<std::string, 10> digits;
  int32_t at = 0;
  for (std::string& digit : digits) {
    const int32_t next = description.moveIndex32(at, 1);
    description.tempSubStringBetween(at, next).toUTF8String(digit);
    at = next;
  }
  texts = std::move(digits);
  for (std::size_t i = 0; i < 10; ++i) names.digits[i] = texts[i];
}

// The order, separator and widths of the language's short date, read from
// its pattern ("dd.MM.yy"); a pattern that is not three numbers leaves none.
void CopyShortDate(const icu::Locale& locale, std::string& separator, CalendarNames& names) {
  const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
  if (simple == nullptr) return;
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  std::string order;  // the fields' letters in turn: "dMy"
  int dayWidth = 0, monthWidth = 0;
  icu::UnicodeString between;  // the literal text after the first field
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length();) {
    const char16_t c = pattern.charAt(i);
    if (c == u'\'') {
      quoted = !quoted;
      ++i;
      continue;
    }
    const bool field = !quoted && (c == u'd' || c == u'M' || c == u'L' || c == u'y' || c == u'G' || c == u'E');
    if (!field) {
      if (order.size() == 1) between.append(c);
      ++i;
      continue;
    }
    int32_t width = 0;
    while (i < pattern.length() && pattern.charAt(i) == c) ++i, ++width;
    if (c == u'd') dayWidth = width;
    if (c == u'M' || c == u'L') monthWidth = width;
    if (c == u'd' || c == u'M' || c == u'L' || c == u'y') order.push_back(c == u'L' ? 'M' : static_cast<char>(c));
    else return;  // an era or weekday: not the plain numbers a day entry writes
  }
  if (monthWidth > 2) return;
  if (order == "dMy") {
    names.shortDateLayout = DateLayout::DayMonthYear;
  } else if (order == "Mdy") {
    names.shortDateLayout = DateLayout::MonthDayYear;
  } else if (order == "yMd") {
    names.shortDateLayout = DateLayout::YearMonthDay;
  } else {
    return;
  }
  // Direction marks around the separator are for a bidirectional text's
  // display; the pages and outlines order their text themselves.
  icu::UnicodeString plain;
  for (int32_t i = 0; i < between.length(); ++i) {
    const char16_t c = between.charAt(i);
    if (c != u'\u200E' && c != u'\u200F' && c != u'\u061C') plain.append(c);
  }
  if (plain.isEmpty()) return;
  plain.toUTF8String(separator);
  names.shortDateSeparator = separator;
  names.shortDateTwoDigitDay = dayWidth == 2;
  names.shortDateTwoDigitMonth = monthWidth == 2;
  names.hasShortDate = true;
}

// The days the language's region rests on, as ICU's calendar has them.
void CopyWeekend(const icu::Locale& locale, CalendarNames& names) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::GregorianCalendar calendar(locale, status);
  if (U_FAILURE(status)) return;
  WeekdaySet weekend;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const UCalendarWeekdayType type =
        calendar.getDayOfWeekType(static_cast<UCalendarDaysOfWeek>(IcuWeekday(weekday)), status);
    if (U_FAILURE(status)) return;
    if (type == UCAL_WEEKEND) weekend.Add(weekday);
  }
  if (!weekend.Empty()) names.weekend = weekend;
}

}  // namespace

// No tag that has names is refused for its clock, week or script.
IcuNamesResult IcuCalendarNames::Read(std::string_view tag, bool withClockAndWeek) {
  using Symbols = icu::DateFormatSymbols;
  if (tag.empty()) return Refused("no language given; give a language tag " + std::string(kExamples));
  if (tag.size() > kLongestLocaleId) return TooLong(tag);
  for (const char c : tag) {
    if (!IsTagByte(c)) return NotATag(tag);
  }

  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
  if (U_FAILURE(status) || locale.isBogus()) return NotATag(tag);
  // Old codes and aliases ("iw", "sh") become the ones ICU files its data under.
  locale.canonicalize(status);
  if (U_FAILURE(status) || locale.isBogus()) return NotATag(tag);
  if (std::strlen(locale.getName()) > kLongestLocaleId) return TooLong(tag);
  // "und", "root" and private use name no language; ICU would give its placeholders.
  if (*locale.getLanguage() == '\0' || !HasOwnLocaleData(locale.getName())) return Unknown(tag);

  // This constructor reads the Gregorian names, the planner's calendar,
  // whatever calendar the tag asks for ("-u-ca-hebrew").
  const Symbols symbols(locale, status);
  if (U_FAILURE(status)) {
    return Refused("ICU could not read the month names for " + Quoted(tag) + " (" + u_errorName(status) + ")");
  }
  // A second guard against a fallback to the default locale: the data used
  // must be of the language asked for.
  UErrorCode validStatus = U_ZERO_ERROR;
  const icu::Locale valid = symbols.getLocale(ULOC_VALID_LOCALE, validStatus);
  if (U_FAILURE(validStatus) || std::strcmp(valid.getLanguage(), locale.getLanguage()) != 0) return Unknown(tag);

  const IcuTable monthInDate = Months(symbols, Symbols::FORMAT, Symbols::WIDE);
  const IcuTable shortMonthInDate = Months(symbols, Symbols::FORMAT, Symbols::ABBREVIATED);
  const IcuTable monthAlone = Months(symbols, Symbols::STANDALONE, Symbols::WIDE);
  const IcuTable shortMonthAlone = Months(symbols, Symbols::STANDALONE, Symbols::ABBREVIATED);
  const IcuTable weekday = Weekdays(symbols, Symbols::WIDE);
  const IcuTable shortWeekday = Weekdays(symbols, Symbols::ABBREVIATED);
  const IcuTable narrowWeekday = Weekdays(symbols, Symbols::NARROW, Symbols::STANDALONE);
  for (const IcuTable months : {monthInDate, shortMonthInDate, monthAlone, shortMonthAlone}) {
    if (!IsComplete(months, 12, 0)) return Unknown(tag);
  }
  // Index 0 of ICU's weekday tables is unused.
  for (const IcuTable weekdays : {weekday, shortWeekday, narrowWeekday}) {
    if (!IsComplete(weekdays, UCAL_SATURDAY + 1, UCAL_SUNDAY)) return Unknown(tag);
  }

  // Some locales ICU lists lack Gregorian month or weekday names and inherit
  // root's placeholders ("M08", "Sun" as the full name).
  UErrorCode rootStatus = U_ZERO_ERROR;
  const Symbols root(icu::Locale::getRoot(), rootStatus);
  if (U_SUCCESS(rootStatus) && (SameNames(monthInDate, Months(root, Symbols::FORMAT, Symbols::WIDE)) ||
                                SameNames(weekday, Weekdays(root, Symbols::WIDE)))) {
    return Unknown(tag);
  }

  auto storage = std::make_unique<IcuCalendarNames::Storage>();
  CopyMonths(monthInDate, storage->monthInDate, storage->names.monthInDate);
  CopyMonths(shortMonthInDate, storage->shortMonthInDate, storage->names.shortMonthInDate);
  CopyMonths(monthAlone, storage->monthAlone, storage->names.monthAlone);
  CopyMonths(shortMonthAlone, storage->shortMonthAlone, storage->names.shortMonthAlone);
  CopyWeekdays(weekday, storage->weekday, storage->names.weekday);
  CopyWeekdays(shortWeekday, storage->shortWeekday, storage->names.shortWeekday);
  CopyWeekdays(narrowWeekday, storage->narrowWeekday, storage->names.narrowWeekday);
  if (withClockAndWeek) {
    CopyClock(locale, symbols, storage->dayPeriods, storage->names);
    CopyWeek(locale, storage->names);
    CopyScript(locale, storage->textLanguage, storage->names);
    CopyDigits(locale, storage->digits, storage->names);
    CopyShortDate(locale, storage->shortDateSeparator, storage->names);
    CopyWeekend(locale, storage->names);
  }
  return {IcuCalendarNames(std::move(storage)), {}};
}

IcuNamesResult LoadIcuCalendarNames(std::string_view tag) { return IcuCalendarNames::Read(tag, true); }

bool HasIcuCalendarNames(std::string_view tag) { return IcuCalendarNames::Read(tag, false).names.has_value(); }

}  // namespace mwv
