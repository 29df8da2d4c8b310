#include "record_buffer.h"

#include <stdexcept>

namespace mwv {

void RecordBuffer::Overrun() { throw std::length_error("record does not fit in the record buffer"); }

}  // namespace mwv
