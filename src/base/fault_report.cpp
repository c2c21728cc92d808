// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/fault_report.h"

#include <cstdio>

namespace lumivorne {

// Adds the program's name and a newline, since fault lines carry neither.
void ReportOnStderr(const std::string& line) { std::fprintf(stderr, "Lumivorne: %s\n", line.c_str()); }

}  // namespace lumivorne
