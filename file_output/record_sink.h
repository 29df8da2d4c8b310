#pragma once

#include <string_view>

namespace mwv {

// Where finished records go, one call per record.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void Write(std::string_view record) = 0;
};

}  // namespace mwv
