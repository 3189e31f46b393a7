# The gauge core: one GoogleTest program per file; included by the main build
# and by the 32-bit build of the core (gauge_32bit/).
foreach(name currency_test conversions_test gauge_scale_test gauge_update_test sweep_rule_test)
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE gauge GTest::gtest_main jalvo_warnings)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${host_label}")
endforeach()
