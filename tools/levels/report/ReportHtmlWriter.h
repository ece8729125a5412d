// The report as one self-contained HTML page: inline style and inline SVG charts, no script, no
// font or image from elsewhere, so it opens offline and reads the same with script turned off.
// One section each for the levels, the days and the boards, each with its chart and its table.
#pragma once

#include "tools/levels/report/ReportData.h"

#include <iosfwd>

struct ReportHtmlWriter {
    static void Write(const ReportData& data, std::ostream& out);
};
