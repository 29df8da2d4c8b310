#pragma once

#include <QImage>

// An 8 x 15 grey triangle pointing left, as an indexed image whose entry 0 is
// the see-through background.
QImage pointerTriangle();

// A 24 x 16 set of colour swatches for the "pick a highlight colour" button.
QImage colourSwatches();

// The program's icon, a wall planner page with one highlighted weekday: pixel
// drawn in the classic 16 colours at 16 and 32 pixels, smooth at larger sizes.
QImage plannerIconSmall(int side);
QImage plannerIconLarge(int side);
