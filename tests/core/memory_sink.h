#pragma once

#include <string>
#include <vector>

#include "record_buffer.h"

namespace mwv::testing_support {

// Keeps every record apart, so tests see the one-write-per-record rhythm.
class MemorySink final : public RecordSink {
 public:
  void Write(std::string_view record) override { records.emplace_back(record); }
  std::string Bytes() const {
    std::string all;
    for (const std::string& record : records) all += record;
    return all;
  }
  std::vector<std::string> records;
};

}  // namespace mwv::testing_support
