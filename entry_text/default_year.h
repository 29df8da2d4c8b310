#pragma once

#include "civil_date.h"

namespace mwv {

// Today's local date.
class TodaySource {
 public:
  virtual ~TodaySource() = default;
  virtual CivilDate Today() const = 0;
};

class SystemToday final : public TodaySource {
 public:
  CivilDate Today() const override;
};

// The year a planner is most likely wanted for: this year, next year from
// July on, kept within the years the planner supports.
int DefaultPlannerYear(const CivilDate& today);

}  // namespace mwv
