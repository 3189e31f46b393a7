# One set of warnings for every target: the code, main, the tests, the
# benchmarks, and the 32-bit build of the gauge core.
option(JALVO_WERROR "treat warnings as errors" OFF)
add_library(jalvo_warnings INTERFACE)
target_compile_options(jalvo_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${JALVO_WERROR}>:-Werror>)
