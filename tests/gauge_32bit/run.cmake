# Configures, builds and runs the 32-bit build of the gauge core in BINARY_DIR,
# with JOBS jobs (make's JOBS=N), 2 when unset.
function(step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "32-bit gauge build: ${what} failed")
    endif()
endfunction()

step(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${BINARY_DIR}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJALVO_WERROR=${WERROR})
set(jobs 2)
if(DEFINED ENV{JOBS})
    set(jobs $ENV{JOBS})
endif()
step(build ${CMAKE_COMMAND} --build ${BINARY_DIR} -j ${jobs})
step(tests ${CMAKE_CTEST_COMMAND} --test-dir ${BINARY_DIR} --output-on-failure)
