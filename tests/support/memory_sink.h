#pragma once

#include <optional>
#include <string>
#include <vector>

#include "file_output.h"

namespace mwv::testing_support {

// Keeps every record apart, so tests see the one-write-per-record rhythm.
class MemorySink final : public OutputFile {
 public:
  void Write(std::string_view record) override { records.emplace_back(record); }
  std::optional<std::string> Commit() override {
    ++commits;
    return std::nullopt;
  }
  std::string Bytes() const {
    std::string all;
    for (const std::string& record : records) all += record;
    return all;
  }
  std::vector<std::string> records;
  int commits = 0;
};

}  // namespace mwv::testing_support
