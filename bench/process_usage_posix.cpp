/*
 * Joins the CPU clock's seconds and nanoseconds into microseconds; Linux already gives ru_maxrss
 * in KiB.
 */
#include "process_usage.h"

#include <sys/resource.h>

#include <ctime>

ProcessUsage processUsage()
{
    timespec cpu {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return { cpu.tv_sec * 1000000LL + cpu.tv_nsec / 1000, usage.ru_maxrss };
}
