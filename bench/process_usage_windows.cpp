/*
 * Adds the process's kernel and user times and reads its peak working set, both converted to the
 * units of ProcessUsage.
 */
#include "process_usage.h"

#include <windows.h>

#include <psapi.h>

namespace {

// A FILETIME duration, in units of 100 ns.
long long ticks(FILETIME time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<long long>(value.QuadPart);
}

} // namespace

ProcessUsage processUsage()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    PROCESS_MEMORY_COUNTERS memory {};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    // Ten ticks of 100 ns make a microsecond: 25000 ticks give 2500.
    return { (ticks(kernel) + ticks(user)) / 10, static_cast<long long>(memory.PeakWorkingSetSize / 1024) };
}
