#pragma once

// What the process has used so far, read the way each platform offers it
// (process_usage_posix.cpp, process_usage_windows.cpp).
#include <cstdio>

struct ProcessUsage {
    long long cpuMicroseconds; // every thread, the loading before main included
    long long peakKib; // peak resident memory (on Windows the peak working set)
};

ProcessUsage processUsage();

// Appends "cpu_microseconds peak_kib" to the file at path, for the benchmark
// scripts to read.
inline void appendProcessUsage(const char* path)
{
    const ProcessUsage usage = processUsage();
    if (FILE* out = std::fopen(path, "a")) {
        std::fprintf(out, "%lld %lld\n", usage.cpuMicroseconds, usage.peakKib);
        std::fclose(out);
    }
}
