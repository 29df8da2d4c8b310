#pragma once

#include <string>

#include "outline_writer.h"
#include "xml_outline.h"

namespace mwv {

// A FreeMind 1.0 map, which Freeplane and most mind-map programs open: the
// root node, the first six months on its right and the rest on its left,
// each folded so the map opens readable, the days inside. Highlighted days
// get their colour as background. The file is pure ASCII (characters beyond
// it as numeric references), so readers that assume another encoding read
// it right too.
class MindMapWriter final : public OutlineWriter {
 public:
  explicit MindMapWriter(RecordSink& sink) : sink_(sink) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override;

 private:
  void AppendNode(Depth depth, std::string_view text);

  RecordSink& sink_;
  RecordBuffer record_;
  XmlOutline outline_{"node", "TEXT", false};
  int monthsWritten_ = 0;
};

// Appends `text` as a node's TEXT attribute. FreeMind and Freeplane show a
// text that starts with "<html" as a web page, and Freeplane computes one that
// starts with "=" as a formula; such a text gets a zero-width space in front.
void AppendMindMapText(std::string& out, std::string_view text);

}  // namespace mwv
