// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <vector>

namespace lumivorne::bench {

// What the process has used so far, read three ways so each can check the others.
struct CpuReading {
    std::chrono::steady_clock::time_point wall;
    double rusageSeconds = 0;    // user + system from getrusage
    double cpuClockSeconds = 0;  // CLOCK_PROCESS_CPUTIME_ID
    double procStatSeconds = 0;  // utime + stime of /proc/self/stat, in clock ticks
    long contextSwitches = 0;    // voluntary + involuntary
};

CpuReading ReadCpu();

struct CpuUse {
    double wallSeconds = 0;
    double rusagePercent = 0;
    double cpuClockPercent = 0;
    double procStatPercent = 0;
    double switchesPerSecond = 0;
};

CpuUse CpuBetween(const CpuReading& start, const CpuReading& end);

// VmRSS and VmHWM in kB; -1 where the line is missing.
struct Memory {
    long residentKb = -1;
    long peakResidentKb = -1;
};

Memory ReadMemory();

// Nearest-rank percentile (0 to 100) of the values; 0 when there are none.
double Percentile(std::vector<double> values, double percent);

}  // namespace lumivorne::bench
