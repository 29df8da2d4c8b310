#include "outline_writer.h"

namespace mwv {

std::unique_ptr<OutlineWriter> MakeOutlineWriter(const PlannerChoices& choices, RecordSink& sink) {
  if (choices.format == OutputFormat::MindweaveModel) {
    return std::make_unique<ModelFileWriter>(sink, choices.cboStyle == 0);
  }
  return std::make_unique<TextOutlineWriter>(sink);
}

std::size_t MaxRootTextBytes(OutputFormat format) {
  return format == OutputFormat::MindweaveModel ? 255 : RecordBuffer::kSize - 2;
}

}  // namespace mwv
