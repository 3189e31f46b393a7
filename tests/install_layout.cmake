# Installs the build into a fresh prefix and checks that every file a desktop
# needs is where GNUInstallDirs puts it.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path
        bin/jalvo-bench
        share/applications/fr.zorvane.JalvoBench.desktop
        share/metainfo/fr.zorvane.JalvoBench.metainfo.xml
        share/icons/hicolor/scalable/apps/fr.zorvane.JalvoBench.svg
        share/icons/hicolor/32x32/apps/fr.zorvane.JalvoBench.png
        share/icons/hicolor/48x48/apps/fr.zorvane.JalvoBench.png
        share/icons/hicolor/64x64/apps/fr.zorvane.JalvoBench.png
        share/icons/hicolor/128x128/apps/fr.zorvane.JalvoBench.png
        share/man/man1/jalvo-bench.1)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
