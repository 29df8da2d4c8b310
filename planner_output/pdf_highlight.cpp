#include "pdf_highlight.h"

#include <cstdlib>

namespace mwv {

int GreyOf(Rgb colour) { return (299 * colour.red + 587 * colour.green + 114 * colour.blue + 500) / 1000; }

void UsePdfHighlightDefaults(PlannerChoices& choices, bool daysChosen, bool colourChosen) {
  if (!daysChosen) {
    choices.highlight = Highlight::Weekend;
    choices.highlightDays.reset();
  }
  if (!colourChosen) {
    const bool likeTheDates =
        choices.datesColour && std::abs(GreyOf(*choices.datesColour) - GreyOf(kPdfWeekendTint)) < kDistinctGreys;
    choices.colour = likeTheDates ? kPdfDarkerWeekendTint : kPdfWeekendTint;
  }
}

}  // namespace mwv
