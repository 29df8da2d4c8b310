#include "planner_preparation.h"

#include <utility>

#include "calendar_months.h"
#include "output_formats.h"
#include "pdf_page_sizes.h"
#include "schedule_fit.h"

namespace mwv {
namespace {

PlannerProblem Problem(ProblemKind kind, std::string message, std::string value = {}) {
  PlannerProblem problem;
  problem.kind = kind;
  problem.message = std::move(message);
  problem.value = std::move(value);
  return problem;
}

// --- The stages, each a source or a step, in the order they are taken ---

struct NamesRead {
  std::shared_ptr<const LanguageNames> names;
  std::optional<PlannerProblem> problem;
  std::string warning;  // a catalogue of words that could not be used
};

// The language's names from ICU with the planner's words of its catalogue,
// where it has one, and its digits or ASCII ones.
NamesRead ReadNames(const PlannerSources& sources, const SourceLookups& lookups) {
  const std::string& tag = sources.language;
  if (tag.empty()) return {};
  LanguageNamesResult loaded = lookups.languageNames(tag);
  if (!loaded.names) return {nullptr, Problem(ProblemKind::Language, std::move(loaded.error), tag), {}};
  NamesRead read;
  std::shared_ptr<const LanguageNames> names = std::move(loaded.names);
  if (lookups.plannerWords) {
    PlannerWordsLoad words = lookups.plannerWords(tag);
    if (!words.warning.empty()) read.warning = words.warning + "; its words are English";
    names = WithPlannerWords(std::move(names), std::move(words.words));
  }
  read.names = sources.latinDigits ? WithLatinDigits(std::move(names)) : std::move(names);
  return read;
}

PlannerProblem RuleProblem(PdfRule rule, const PdfChoices& pdf) {
  std::string message = PdfRuleText(rule);
  std::string value;
  if (rule == PdfRule::NoPageKinds) message = "A PDF planner needs at least one kind of page";
  if (rule == PdfRule::Hours && HoursProblemOf(pdf.hours) == HoursProblem::NoHours) {
    message =
        "The hours from " + std::to_string(pdf.hours.from) + " to " + std::to_string(pdf.hours.to) + " show no hours";
    value = std::to_string(pdf.hours.from) + "-" + std::to_string(pdf.hours.to);
  }
  if (rule == PdfRule::WritingRoom) {
    message = pdf::FitSchedule(pdf).refusal;
    value = std::to_string(pdf.hours.from) + "-" + std::to_string(pdf.hours.to);
  }
  if (rule == PdfRule::NotesPages) value = std::to_string(pdf.notesPages);
  PlannerProblem problem = Problem(ProblemKind::Options, std::move(message), std::move(value));
  problem.pdfRule = rule;
  return problem;
}

struct ChoicesMade {
  PlannerChoices choices;
  std::optional<PlannerProblem> problem;
};

// The choices of the request, built once with the language's names, and the
// one check of them: the format's rules, then RefusalOf.
ChoicesMade MakeChoices(const PlannerRequest& request, const CalendarNames& names) {
  ChoicesMade made;
  const PlannerOptions& options = request.options;
  const bool pdf = request.format == OutputFormat::Pdf;
  if (pdf && options.pdf.pages.Empty()) {
    made.problem = RuleProblem(PdfRule::NoPageKinds, options.pdf);
    return made;
  }
  if (pdf) {
    PdfPageSizeRead page = PdfPageSizeNamed(options.page);
    if (!page.size) {
      made.problem = Problem(ProblemKind::Options, std::move(page.error), options.page);
      made.problem->pdfRule = PdfRule::PageSize;
      return made;
    }
  }
  made.choices = ChoicesWithOptions(request.window, request.format, options, names);
  if (pdf) {
    if (const PdfRule broken = PdfRuleBroken(made.choices.pdf); broken != PdfRule::None) {
      made.problem = RuleProblem(broken, made.choices.pdf);
      return made;
    }
  }
  if (std::optional<Refusal> refusal = RefusalOf(made.choices)) {
    made.problem = Problem(ProblemKind::Choices, std::move(refusal->message));
    made.problem->refusal = refusal->reason;
  }
  return made;
}

struct ZoneRead {
  PlannerTimeZone zone = PlannerTimeZone::Local();
  std::optional<PlannerProblem> problem;
};

// A zone is checked even with no dates to place; the rules read then are the
// ones the dates are placed with.
ZoneRead ReadZone(const std::string& name, const SourceLookups& lookups) {
  ZoneRead read;
  if (name.empty()) return read;
  const std::optional<PlannerTimeZone> named = PlannerTimeZone::Named(name);
  if (!named) {
    read.problem = Problem(ProblemKind::TimeZone, UnknownZone(name), name);
    return read;
  }
  PlannerTimeZone zone = *named;
  if (std::optional<std::string> unread = lookups.readZone(zone)) {
    read.problem = Problem(ProblemKind::TimeZone, std::move(*unread), name);
    return read;
  }
  read.zone = std::move(zone);
  return read;
}

struct HolidaysRead {
  std::vector<HolidayDate> holidays;
  std::optional<PlannerProblem> problem;
  std::size_t codeIndex = HolidayLoad::kNoCode;  // the code the problem is about
};

// The catalogue's word for a substitute day, which the holiday data may lack.
std::string SubstituteWord(const std::shared_ptr<const LanguageNames>& language) {
  if (!language || language->Names().words.catalogue.empty()) return {};
  return std::string(language->Names().words.substituteDay);
}

HolidaysRead ReadHolidays(const std::vector<std::string>& codes, const PlannerSources& sources,
                          const PlannerChoices& choices, const std::string& folder, std::string substituteWord) {
  HolidaysRead read;
  if (codes.empty()) return read;
  HolidayLoad load = LoadHolidays(folder, {codes, FirstGregorianYearOf(choices), LastGregorianYearOf(choices), sources.holidayTypes,
                                           sources.language, std::move(substituteWord)});
  if (load.problem != HolidayProblem::None) {
    read.problem = Problem(ProblemKind::Holidays, std::move(load.error), std::move(load.code));
    read.problem->holidays = load.problem;
    read.codeIndex = load.codeIndex;
    return read;
  }
  read.holidays.reserve(load.holidays.size());
  for (Holiday& holiday : load.holidays) {
    const HolidayLook look{holiday.type == HolidayType::Public, static_cast<std::int16_t>(holiday.fromMinute)};
    read.holidays.push_back({holiday.date, std::move(holiday.name), look});
  }
  return read;
}

struct DatesRead {
  std::shared_ptr<const PlannerDates> dates;
  std::vector<std::string> warnings;
  std::optional<PlannerProblem> problem;
  std::optional<std::size_t> failedFile;  // the path the problem is in; none: a holiday's
};

// The holidays, then each dates file for the planner's twelve months, every
// text fitted to the format.
DatesRead ReadDates(const std::vector<std::string>& paths, const PlannerChoices& choices, const ZoneRead& zone,
                    const std::vector<HolidayDate>& holidays, const DatesFileReader& reader) {
  DatesRead read;
  if (paths.empty() && holidays.empty()) return read;
  const DatesRequest request{PlannerSpanOf(choices), zone.zone};
  LoadedDates loaded = LoadSpecialDates(paths, request, reader, holidays);
  if (!loaded.dates) {
    read.problem = Problem(ProblemKind::DatesFile, std::move(loaded.error));
    if (loaded.failedFile) read.problem->file = paths[*loaded.failedFile];
    read.problem->line = loaded.failedLine;
    read.failedFile = loaded.failedFile;
    return read;
  }
  read.warnings = std::move(loaded.warnings);
  read.dates = std::make_shared<const PlannerDates>(std::move(*loaded.dates),
                                                    EventTextLimitsOf(FactsOf(choices.format)), read.warnings);
  return read;
}

PlannerPreparation Stopped(PlannerProblem problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

PlannerPreparation PrepareChoices(const PlannerRequest& request, const SourceLookups& lookups) {
  NamesRead names = ReadNames(request.options.sources, lookups);
  if (names.problem) return Stopped(std::move(*names.problem));
  PreparedPlanner chosen;
  chosen.language = std::move(names.names);
  if (!names.warning.empty()) chosen.warnings.push_back(std::move(names.warning));
  ChoicesMade made = MakeChoices(request, chosen.Names());
  if (made.problem) return Stopped(std::move(*made.problem));
  chosen.choices = std::move(made.choices);
  return {std::move(chosen), std::nullopt};
}

PlannerPreparation ReadPlannerSources(PreparedPlanner chosen, const PlannerSources& sources, const SourceFiles& files) {
  ZoneRead zone = ReadZone(sources.timeZone, files.lookups);
  if (zone.problem) return Stopped(std::move(*zone.problem));
  HolidaysRead holidays =
      ReadHolidays(sources.holidayCodes, sources, chosen.choices, files.holidayFolder, SubstituteWord(chosen.language));
  if (holidays.problem) return Stopped(std::move(*holidays.problem));
  DatesRead dates = ReadDates(sources.datesFiles, chosen.choices, zone, holidays.holidays, files.datesFiles);
  if (dates.problem) return Stopped(std::move(*dates.problem));
  chosen.zone = std::move(zone.zone);
  chosen.dates = std::move(dates.dates);
  chosen.warnings.insert(chosen.warnings.end(), dates.warnings.begin(), dates.warnings.end());
  return {std::move(chosen), std::nullopt};
}

PlannerPreparation PreparePlanner(const PlannerRequest& request, const SourceFiles& files) {
  PlannerPreparation chosen = PrepareChoices(request, files.lookups);
  if (!chosen.planner) return chosen;
  return ReadPlannerSources(std::move(*chosen.planner), request.options.sources, files);
}

// What was read for the sources of a request, the bad ones left out: the
// names at once, the rest once the choices are not refused.
struct LeavingOutPreparer::ReadSources {
  PlannerSources asked;
  int year = 0;
  int startMonth = 0;
  OutputFormat format{};
  NamesRead names;
  bool restRead = false;
  ZoneRead zone;
  std::shared_ptr<const PlannerDates> dates;
  std::vector<std::string> warnings;
  std::vector<PlannerProblem> problems;  // of the zone, the holidays and the dates files

  bool AreFor(const PlannerRequest& request) const {
    return asked == request.options.sources && year == request.window.year &&
           startMonth == request.options.startMonth && format == request.format;
  }

  void ReadRest(const PlannerChoices& choices, const SourceFiles& files) {
    restRead = true;
    zone = ReadZone(asked.timeZone, files.lookups);
    if (zone.problem) {
      problems.push_back(std::move(*zone.problem));
      zone = ZoneRead{};
    }
    // Each code that cannot be read is left out alone; a problem of the data
    // itself leaves out every code.
    std::vector<std::string> codes = asked.holidayCodes;
    HolidaysRead holidays;
    while (!codes.empty()) {
      holidays = ReadHolidays(codes, asked, choices, files.holidayFolder, SubstituteWord(names.names));
      if (!holidays.problem) break;
      problems.push_back(std::move(*holidays.problem));
      if (holidays.codeIndex < codes.size()) {
        codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(holidays.codeIndex));
      } else {
        codes.clear();
      }
      holidays = HolidaysRead{};
    }
    // Each dates file that cannot be read is left out alone.
    std::vector<std::string> paths = asked.datesFiles;
    for (;;) {
      DatesRead read = ReadDates(paths, choices, zone, holidays.holidays, files.datesFiles);
      if (!read.problem) {
        dates = std::move(read.dates);
        warnings = std::move(read.warnings);
        break;
      }
      problems.push_back(std::move(*read.problem));
      if (read.failedFile) {
        paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(*read.failedFile));
      } else if (!holidays.holidays.empty()) {
        holidays.holidays.clear();
      } else {
        break;
      }
    }
  }
};

const PlannerWithProblems& LeavingOutPreparer::Prepare(const PlannerRequest& request) {
  if (!read_ || !read_->AreFor(request)) {
    read_ = std::make_shared<ReadSources>();
    read_->asked = request.options.sources;
    read_->year = request.window.year;
    read_->startMonth = request.options.startMonth;
    read_->format = request.format;
    read_->names = ReadNames(request.options.sources, files_.lookups);
  }
  last_ = PlannerWithProblems{};
  if (read_->names.problem) last_.problems.push_back(*read_->names.problem);
  PreparedPlanner planner;
  planner.language = read_->names.names;
  ChoicesMade made = MakeChoices(request, planner.Names());
  if (made.problem) {
    last_.problems.push_back(std::move(*made.problem));
    return last_;
  }
  planner.choices = std::move(made.choices);
  if (!read_->restRead) read_->ReadRest(planner.choices, files_);
  last_.problems.insert(last_.problems.end(), read_->problems.begin(), read_->problems.end());
  planner.zone = read_->zone.zone;
  planner.dates = read_->dates;
  planner.warnings = read_->warnings;
  last_.planner = std::move(planner);
  return last_;
}

}  // namespace mwv
