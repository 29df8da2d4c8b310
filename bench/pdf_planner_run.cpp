// One whole PDF planner written to a file, for whole-process timings
// (hyperfine) and for looking at pages:
//   pdf_planner_run OUT.pdf [--year Y] [--language TAG] [--page W H TOOLBAR]
//                           [--paper lined|dotted|grid|blank] [--left-handed] [--dates]
//                           [--hours FROM TO | --no-hours] [--slot MINUTES] [--clock 12|24] [--notes N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "fake_day_events.h"
#include "icu_calendar_names.h"
#include "pdf_planner.h"
#include "pdf_planner_builder.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s OUT.pdf [--year Y] [--language TAG] [--page W H TOOLBAR] [--paper KIND] "
                 "[--left-handed] [--dates] [--hours FROM TO | --no-hours] [--slot MINUTES] [--clock 12|24] "
                 "[--notes N]\n",
                 argv[0]);
    return 2;
  }
  mwv::PlannerChoices choices;
  choices.year = 2027;
  choices.format = mwv::OutputFormat::Pdf;
  std::optional<mwv::IcuCalendarNames> icu;
  mwv::testing_support::FakeDayEvents events;
  bool withEvents = false;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--year" && i + 1 < argc) {
      choices.year = std::atoi(argv[++i]);
    } else if (option == "--language" && i + 1 < argc) {
      mwv::IcuNamesResult result = mwv::LoadIcuCalendarNames(argv[++i]);
      if (!result.names) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return 2;
      }
      icu = std::move(*result.names);
    } else if (option == "--page" && i + 3 < argc) {
      choices.pdf.page = {std::atof(argv[i + 1]), std::atof(argv[i + 2]), std::atof(argv[i + 3])};
      i += 3;
    } else if (option == "--paper" && i + 1 < argc) {
      const std::string paper = argv[++i];
      choices.pdf.paper = paper == "dotted"  ? mwv::PdfPaper::Dotted
                          : paper == "grid"  ? mwv::PdfPaper::Grid
                          : paper == "blank" ? mwv::PdfPaper::Blank
                                             : mwv::PdfPaper::Lined;
    } else if (option == "--left-handed") {
      choices.pdf.leftHanded = true;
    } else if (option == "--hours" && i + 2 < argc) {
      choices.pdf.hours.from = std::atoi(argv[i + 1]);
      choices.pdf.hours.to = std::atoi(argv[i + 2]);
      i += 2;
    } else if (option == "--no-hours") {
      choices.pdf.hours.shown = false;
    } else if (option == "--slot" && i + 1 < argc) {
      choices.pdf.hours.slotMinutes = std::atoi(argv[++i]);
    } else if (option == "--clock" && i + 1 < argc) {
      choices.pdf.clock = std::atoi(argv[++i]) == 12 ? mwv::PdfClock::TwelveHour : mwv::PdfClock::TwentyFourHour;
    } else if (option == "--notes" && i + 1 < argc) {
      choices.pdf.notesPages = std::atoi(argv[++i]);
    } else if (option == "--dates") {
      withEvents = true;
      choices.datesColour = mwv::Rgb{0xFF, 0xD7, 0x00};
    } else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (withEvents) {
    for (int month = 1; month <= 12; ++month) {
      // Every year has these days of each month.
      const mwv::CivilDate first = *mwv::CivilDate::Make(choices.year, month, 1), sixth = first.PlusDays(5);
      events.Add(sixth, "Team meeting at the lake house");
      events.Add(sixth, "Dentist");
      events.Add(sixth, "Birthday of a very good old friend");
      events.Add(first.PlusDays(16), "Library books due");
      events.Add(first, "Founders' Day", {{}, mwv::DayEventKind::Holiday});
      events.AddTimed(sixth, "Breakfast with the team", 6 * 60, 7 * 60);
      events.AddTimed(sixth, "Planning meeting", 9 * 60, 10 * 60 + 30);
      events.AddTimed(sixth, "Call with the printers", 10 * 60, 11 * 60);
      events.AddTimed(sixth, "Lunch", 12 * 60 + 30, 13 * 60 + 30);
      events.AddTimed(sixth, "Design review", 14 * 60, 15 * 60 + 30);
      events.AddTimed(sixth, "Concert", 20 * 60 + 30, 23 * 60 + 30);
    }
    // A crowded day, as a new user would try one.
    const mwv::CivilDate crowded = *mwv::CivilDate::Make(choices.year, 6, 17);
    for (int n = 1; n <= 10; ++n) events.Add(crowded, "All-day date " + std::to_string(n));
  }
  const mwv::PdfPlanner planner = mwv::testing_support::BuildPdfPlanner(
      choices, icu ? icu->Names() : mwv::EnglishNames(), withEvents ? &events : nullptr);
  mwv::PdfRendererLoad load = mwv::LoadPdfRenderer();
  if (!load.renderer) {
    std::fprintf(stderr, "%s\n", load.error.c_str());
    return 1;
  }
  std::string pdf;
  if (const std::optional<std::string> error = load.renderer->Render(planner, pdf)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
  return out ? 0 : 1;
}
