#include <algorithm>
#include <string>

#include "page_header.h"
#include "page_kinds.h"
#include "paper_pattern.h"
#include "word_text.h"

namespace mwv::pdf {
namespace {

std::string NoteTitle(const PageCanvas& canvas, int note) {
  return WordWithNumber(canvas.planner.names.get().words.notesPage, note + 1, canvas.planner.names.get());
}

}  // namespace

void DrawNotesIndexPage(const PageCanvas& canvas, int indexPage) {
  const PageIndex& index = canvas.index;
  const double size = canvas.Size();
  const std::vector<NavItem> right{
      {"\u2039", indexPage > 0 ? index.NotesIndexPage(indexPage - 1) : -1},
      {"\u203A", indexPage + 1 < index.NotesIndexPageCount() ? index.NotesIndexPage(indexPage + 1) : -1}};
  const double navBottom = NavigationRow(canvas, {{canvas.planner.rootText, index.YearPage()}}, right);
  Heading(canvas, index.Label(canvas.page), navBottom + size * 0.3, canvas.geometry.HeadingSize());
  const Box& body = canvas.Body();
  const int columns = canvas.geometry.NotesIndexColumns();
  const int perPage = index.NotesLinesPerIndexPage(), rows = perPage / columns;
  const double top = canvas.geometry.BelowHeading();
  const double columnW = body.w / columns;
  const int first = indexPage * perPage;
  const int last = std::min(index.NotesPageCount(), first + perPage);
  // Each line a tap high and a link to its page, with room to write what it holds.
  const TextDrawer::Style style{size};
  // As wide as its longest title, so every number shows whole.
  double titleW = 0;
  for (int note = first; note < last; ++note) titleW = std::max(titleW, canvas.text.Width(NoteTitle(canvas, note), style));
  titleW = std::min(titleW + size, columnW / 2);
  for (int note = first; note < last; ++note) {
    const int place = note - first;
    const Box line{body.x + (place / rows) * columnW, top + (place % rows) * kTap, columnW - size, kTap};
    canvas.Ink();
    canvas.text.Draw(canvas.cr, NoteTitle(canvas, note), Box{line.x, line.y, titleW, line.h}, style);
    HorizontalLine(canvas.cr, line.x + titleW, line.Right(), line.Bottom() - kTap * 0.25);
    canvas.AddLink(line, index.NotesPage(note));
  }
  Stroke(canvas.cr, kRuleWidth, kRuleGrey);
}

void DrawNotesPage(const PageCanvas& canvas, int note) {
  const PageIndex& index = canvas.index;
  const double size = canvas.Size();
  const std::vector<NavItem> right{{"\u2039", note > 0 ? index.NotesPage(note - 1) : -1},
                                   {"\u203A", note + 1 < index.NotesPageCount() ? index.NotesPage(note + 1) : -1}};
  const double navBottom = NavigationRow(
      canvas,
      {{canvas.planner.rootText, index.YearPage()}, {index.Label(index.NotesIndexPage()), index.IndexPageOfNote(note)}},
      right);
  const double top = Heading(canvas, NoteTitle(canvas, note), navBottom + size * 0.3, canvas.geometry.HeadingSize());
  const Box& body = canvas.Body();
  const Box area{body.x, top, body.w, body.Bottom() - top};
  HorizontalLine(canvas.cr, body.x, body.Right(), top);
  Stroke(canvas.cr, kFrameWidth, kFrameGrey);
  const PdfPaper paper = canvas.planner.choices.paper;
  if (paper != PdfPaper::Blank) {
    canvas.stamps.Paint(canvas.cr, SizeKey("notespaper", area.w, area.h), area,
                        [&](cairo_t* cr) { DrawPaper(cr, paper, area.w, area.h); });
  }
}

}  // namespace mwv::pdf
