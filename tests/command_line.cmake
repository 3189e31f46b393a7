# The command line as an operator uses it: --help and --version print and end,
# without a display; any other argument leaves the window up.
function(run expected_rc expected_output)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
    if(NOT rc STREQUAL expected_rc)
        message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
    endif()
    if(NOT out MATCHES "${expected_output}")
        message(FATAL_ERROR "${ARGN}: output does not match '${expected_output}':\n${out}${err}")
    endif()
endfunction()

set(ENV{LANG} C)
set(ENV{LC_ALL} C)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
run(0 "Utilisation : .*jalvo-bench \\[options\\].*-v, --version" "${BENCH}" --help)
run(0 "^jalvo-bench ${VERSION}\n$" "${BENCH}" --version)
run(0 "^jalvo-bench ${VERSION}\n$" "${BENCH}" -platform offscreen --version)

# Unknown arguments and Qt's own options: the window opens and stays up.
execute_process(COMMAND "${BENCH}" --unknown -x file.txt -platform offscreen
    RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 3)
if(NOT rc MATCHES "timeout")
    message(FATAL_ERROR "with unknown arguments the bench ended (${rc}) instead of showing its window\n${err}")
endif()

# A QT_SCALE_FACTOR Qt cannot use is set aside before Qt starts, and said on
# stderr; a usable one is kept without a word.
foreach(factor -1 0 -0.5 nan inf -inf abc "")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "QT_SCALE_FACTOR=${factor}" "${BENCH}" --version
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "jalvo-bench ${VERSION}\n"
       OR NOT err MATCHES "QT_SCALE_FACTOR=${factor} ignoré.*l'échelle de l'écran")
        message(FATAL_ERROR "QT_SCALE_FACTOR='${factor}': exit ${rc}\n${out}${err}")
    endif()
endforeach()
foreach(factor 1 1.5 2 " 2")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "QT_SCALE_FACTOR=${factor}" "${BENCH}" --version
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
        message(FATAL_ERROR "QT_SCALE_FACTOR='${factor}': exit ${rc}\n${out}${err}")
    endif()
endforeach()
