// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_figures.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace lumivorne::bench {
namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Sums utime and stime in seconds, and returns 0 when the text holds no ')', as when the file
// cannot be read.
double ProcStatSeconds() {
    std::ifstream file("/proc/self/stat");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after its closing parenthesis do not.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    // Skipping ')' and the space after it makes the first field read the state, field 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // State is field 3; utime and stime are fields 14 and 15.
    for (int number = 3; number < 14 && fields >> field; ++number) {}
    long long utime = 0;
    long long stime = 0;
    fields >> utime >> stime;
    // Clock ticks become seconds, e.g. 250 ticks at 100 ticks per second give 2.5 s.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

CpuReading ReadCpu() {
    CpuReading reading;
    reading.wall = std::chrono::steady_clock::now();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    reading.rusageSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    reading.contextSwitches = usage.ru_nvcsw + usage.ru_nivcsw;
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    reading.cpuClockSeconds = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
    reading.procStatSeconds = ProcStatSeconds();
    return reading;
}

CpuUse CpuBetween(const CpuReading& start, const CpuReading& end) {
    CpuUse use;
    use.wallSeconds = std::chrono::duration<double>(end.wall - start.wall).count();
    // With no wall time to divide by, every rate stays 0.
    if (use.wallSeconds <= 0) return use;
    // The share of one core, e.g. 0.3 s of CPU over 15 s of wall time gives 2 %.
    auto percent = [&](double from, double to) { return 100.0 * (to - from) / use.wallSeconds; };
    use.rusagePercent = percent(start.rusageSeconds, end.rusageSeconds);
    use.cpuClockPercent = percent(start.cpuClockSeconds, end.cpuClockSeconds);
    use.procStatPercent = percent(start.procStatSeconds, end.procStatSeconds);
    use.switchesPerSecond = static_cast<double>(end.contextSwitches - start.contextSwitches) / use.wallSeconds;
    return use;
}

Memory ReadMemory() {
    Memory memory;
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string key;
        long kb = -1;
        words >> key >> kb;
        // Either field stays -1 unless its line appears in the file.
        if (key == "VmRSS:") memory.residentKb = kb;
        if (key == "VmHWM:") memory.peakResidentKb = kb;
    }
    return memory;
}

double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Nearest rank, 1-based: with 40 values, p99 gives ceil(39.6) = 40, the largest; with 5
    // values, p50 gives ceil(2.5) = 3, the middle one. The clamp makes a percent of 0 pick the
    // smallest.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace lumivorne::bench
