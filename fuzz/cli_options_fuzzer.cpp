// The command line: the bytes split at each zero byte into arguments (argv
// can hold anything else), read by ParseCliOptions as the program reads them.
// Whatever is accepted must be writable; whatever is not gets exit code 2 and
// a message.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "date_separator.h"
#include "day_entry.h"
#include "fake_pdf_renderer.h"
#include "fuzz_input.h"
#include "pdf_rules.h"
#include "planner_refusal.h"
#include "schedule_fit.h"
#include "utf8_text.h"
#include "year_walk.h"

namespace {

class Discard final : public mwv::OutputFile {
 public:
  void Write(std::string_view record) override { bytes += record.size(); }
  std::optional<std::string> Commit() override { return std::nullopt; }
  std::size_t bytes = 0;
};

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments;
  if (size == 0) return arguments;
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(std::move(current));
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  arguments.push_back(std::move(current));
  return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mwv;
  using namespace mwv::cli;
  const std::vector<std::string> arguments = Arguments(data, size);
  // The system is asked about the language and the zone after the parse, once at most.
  int languageLookups = 0;
  int zoneLookups = 0;
  const SystemLookups lookups{[&languageLookups](std::string_view tag) {
                                ++languageLookups;
                                return LoadLanguageNames(tag);
                              },
                              [&zoneLookups](PlannerTimeZone& zone) {
                                ++zoneLookups;
                                return ReadZoneRules(zone);
                              }};
  const CliParse parse = ParseCliOptions(arguments, 2027, lookups);
  MWV_FUZZ_CHECK(languageLookups <= 1 && zoneLookups <= 1, "a value looked up twice");

  if (!parse.settings) {
    if (parse.exitCode == kExitSuccess) {
      MWV_FUZZ_CHECK(!parse.standardOutput.empty() && parse.standardError.empty(), parse.standardError);
    } else {
      MWV_FUZZ_CHECK(parse.exitCode == kExitBadOption, parse.standardError);
      MWV_FUZZ_CHECK(parse.standardError.rfind(kMessagePrefix, 0) == 0, parse.standardError);
      MWV_FUZZ_CHECK(parse.standardOutput.empty(), parse.standardOutput);
    }
    return 0;
  }

  const CliSettings& settings = *parse.settings;
  MWV_FUZZ_CHECK(parse.exitCode == kExitSuccess, parse.standardError);
  // Nothing on standard error but notes of what the run changes, a line each.
  for (std::size_t line = 0; line < parse.standardError.size();
       line = parse.standardError.find('\n', line) + 1) {
    MWV_FUZZ_CHECK(parse.standardError.compare(line, std::string(kMessagePrefix).size() + 6,
                                               std::string(kMessagePrefix) + "note: ") == 0,
                   parse.standardError);
    MWV_FUZZ_CHECK(parse.standardError.find('\n', line) != std::string::npos, parse.standardError);
  }
  MWV_FUZZ_CHECK(!RefusalOf(settings.Choices()), RootText(settings.Choices()));
  MWV_FUZZ_CHECK(!settings.outputPath.empty(), "an empty output name");
  // A zone is checked with its rules, which the run then places times with.
  MWV_FUZZ_CHECK(settings.request.options.sources.timeZone.empty() == !settings.zone, "a zone without its rules");
  if (settings.zone) {
    std::string error;
    MWV_FUZZ_CHECK(settings.zone->Name() == settings.request.options.sources.timeZone, settings.zone->Name());
    MWV_FUZZ_CHECK(settings.zone->Rules(error) != nullptr, error);
  }
  if (settings.separator) MWV_FUZZ_CHECK(IsSingleSeparatorCharacter(*settings.separator), *settings.separator);
  // Options only PDF reads leave the choices of any other format as they were.
  if (settings.Choices().format != OutputFormat::Pdf) {
    MWV_FUZZ_CHECK(settings.Choices().pdf == PdfChoices{}, "PDF options");
  }
  // Choices the renderer would refuse are refused here first, by the same rules.
  const PdfRule broken = PdfRuleBroken(settings.Choices().pdf);
  MWV_FUZZ_CHECK(broken == PdfRule::None, PdfRuleText(broken));
  MWV_FUZZ_CHECK(pdf::FitSchedule(settings.Choices().pdf).refusal.empty(), "a schedule that cannot be written on");

  // What the run step would write, into memory.
  const FixedDateSeparator separator(settings.separator.value_or("/"));
  DayEntryFormatter formatter(separator);
  Discard file;
  // PDF pages are drawn by a fake: the page engine is fuzzed on its own.
  const PdfRendering pdf{testing_support::FakePdfRendererSource(), "fuzz"};
  MWV_FUZZ_CHECK(!WritePlanner(settings.Choices(), formatter, file, nullptr, pdf), RootText(settings.Choices()));
  MWV_FUZZ_CHECK(file.bytes > 0, RootText(settings.Choices()));
  return 0;
}
