#pragma once

#include <cstdint>
#include <string>

namespace mwv {

// 24-bit colour as written to model files: red in the lowest byte.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kAqua{0x00, 0xFF, 0xFF};

enum class OutputFormat { TextOutline, MindweaveModel };

inline constexpr int kFirstYear = 1753;
inline constexpr int kLastYear = 2199;

// Every choice of the options window, named after the control that holds it.
// List positions count from 0; -1 means the list has nothing selected.
// The defaults are the window's defaults after it is shown (the year aside).
struct PlannerChoices {
  int edYear = 2004;  // as typed: may lie outside 1753..2199 until the box is left
  int cboTitle = 1;
  std::string cboTitleText = "Diary";
  int cboDays = 2;  // 0 none, 1/2 short/long name before the date, 3/4 after
  bool cbxCommaEnabled = true;
  bool cbxCommaTicked = false;
  int cboStyle = 1;    // 0 [Day], 1 D-M-Y, 2 M-D-Y, 3 Y-M-D
  int cboDay = 1;      // 0 none, 1 plain, 2 two digits
  int cboMonth = 1;    // 0 none, 1 plain, 2 two digits, 3 short name, 4 long name
  int cboYear = 2;     // 0 none, 1 two digits, 2 four digits
  int cboCaption = 3;  // month heading form 0..11
  int cboHilite = 1;   // 0 none, 1..7 Monday..Sunday, 8 Saturday and Sunday
  Rgb cboHiliteColour = kAqua;
  OutputFormat format = OutputFormat::MindweaveModel;
};

}  // namespace mwv
