cmake_minimum_required(VERSION 3.25)
# Every test of the build in BUILD_DIR carries one of the labels that
# tests/CMakeLists.txt describes, and no other, so that `ctest -L` leaves no
# test out of the set it is asked for.
#   cmake -DCTEST=ctest -DBUILD_DIR=build -P labels.cmake
set(known in-process X AT-SPI Orca Wayland package Windows)
function(ctest_says output)
    execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ctest ${ARGN} failed")
    endif()
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

list(JOIN known "|" any)
ctest_says(unlabelled -N -LE "^(${any})$")
if(NOT unlabelled MATCHES "\nTotal Tests: 0\n")
    message(FATAL_ERROR "tests with none of the labels ${known}:\n${unlabelled}")
endif()
ctest_says(labels --print-labels)
string(REGEX MATCHALL "\n  [^\n]+" labels "${labels}")
foreach(label IN LISTS labels)
    string(STRIP "${label}" label)
    if(NOT label IN_LIST known)
        message(FATAL_ERROR "a test is labelled '${label}', which is none of ${known}")
    endif()
endforeach()
