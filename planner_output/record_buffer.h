#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "record_sink.h"

namespace mwv {

// The one way every writer assembles a record: appended piece by piece, then
// handed to the sink in one write. A writer keeps one for the whole planner,
// so its storage is allocated once; escaping may grow a record to any length.
// Inline: a year puts thousands of small texts.
class RecordBuffer {
 public:
  // The longest record of a text outline, a line with its CR LF.
  static constexpr std::size_t kSize = 1024;

  RecordBuffer& Append(std::string_view text) {
    text_.append(text);
    return *this;
  }
  RecordBuffer& AppendByte(std::uint8_t byte) {
    text_.push_back(static_cast<char>(byte));
    return *this;
  }
  // For the escapers, which append to a string.
  std::string& Text() { return text_; }
  std::size_t Size() const { return text_.size(); }

  // Hands the record to the sink and starts the next one empty.
  void SendTo(RecordSink& sink) { SendKeeping(sink, 0); }
  // Hands the record to the sink and starts the next one with its first
  // `keep` bytes, which records in a run share.
  void SendKeeping(RecordSink& sink, std::size_t keep) {
    sink.Write(text_);
    text_.resize(keep);
  }
  // Starts the record afresh, without sending it.
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace mwv
