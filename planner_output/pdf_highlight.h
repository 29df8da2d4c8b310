#pragma once

#include "planner_choices.h"

namespace mwv {

// A PDF's own highlight where the user names none: weekends in a light grey,
// so paper and e-ink show no bright colour. The window's default, Monday in
// aqua, belongs to its model file.
inline constexpr Rgb kPdfWeekendTint{0xF0, 0xF0, 0xF0};
// The tint in its place where the dates colour is about as light in greyscale.
inline constexpr Rgb kPdfDarkerWeekendTint{0xC0, 0xC0, 0xC0};
// Greys closer than this (of 255) may fall on one of e-ink's sixteen levels.
inline constexpr int kDistinctGreys = 24;

// The grey an e-ink screen shows for a colour, 0..255 (luma, as greyscale
// conversion weighs red, green and blue).
int GreyOf(Rgb colour);

// Sets the days and the colour a PDF is drawn with: each as the user chose
// it, or the PDF's own default where it was not chosen.
void UsePdfHighlightDefaults(PlannerChoices& choices, bool daysChosen, bool colourChosen);

}  // namespace mwv
