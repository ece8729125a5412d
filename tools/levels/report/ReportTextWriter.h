// The figures of a report as plain tables: one for the levels (a row a level, from index 0 as
// in the events), one for the days, one for the boards, then the rank correlations.
#pragma once

#include "tools/levels/report/ReportData.h"

#include <iosfwd>

struct ReportTextWriter {
    static void Write(const ReportData& data, std::ostream& out);
};
