// A program that only reports what its process has used when its main starts
// (process_usage.h), to the file named by JALVO_FIRST_FRAME: what the system
// costs any program before its first line, Wine's own cost when run under
// Wine (bench/windows_bench.sh).
#include "process_usage.h"

#include <cstdlib>

int main()
{
    if (const char* path = std::getenv("JALVO_FIRST_FRAME"))
        appendProcessUsage(path);
    return 0;
}
