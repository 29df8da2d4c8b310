#pragma once

#include <string>

#include "outline_writer.h"
#include "xml_outline.h"

namespace mwv {

// OPML 2.0: the root text as the head's title and as the outermost outline,
// months and days nested inside it. A `text` attribute may hold HTML, so
// texts are escaped as HTML and then as XML. No dateCreated, so the file is
// the same on every run; OPML has no colours, so highlighted days look like
// the others.
class OpmlWriter final : public OutlineWriter {
 public:
  explicit OpmlWriter(RecordSink& sink) : sink_(sink) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override;

 private:
  void AppendNode(Depth depth, std::string_view text);

  RecordSink& sink_;
  RecordBuffer record_;
  XmlOutline outline_{"outline", "text", true, 2};
};

}  // namespace mwv
