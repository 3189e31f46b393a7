# The two downloads from one staged program folder, bit for bit the same from
# any build of the same commit: every file and folder dated SOURCE_DATE_EPOCH
# with the same modes, the zip written in one sorted order without extra
# fields and in UTC, the installer told each file by name in that order.
#   cmake -DBUILD_DIR= -DSTAGE= -DZIP= -DSETUP= -DVERSION= -DICON= -DNSIS_SCRIPT= -P package.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set: build with scripts/windows/build.sh")
endif()
set(ENV{TZ} UTC)

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --strip)
run(chmod -R u=rwX,go=rX ${STAGE})
run(find ${STAGE} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +)

cmake_path(GET STAGE PARENT_PATH stage_parent)
cmake_path(GET STAGE FILENAME stage_name)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)

# The zip: the folder and its content, in sorted order.
list(TRANSFORM files PREPEND ${stage_name}/ OUTPUT_VARIABLE zip_entries)
file(REMOVE ${ZIP})
run(${CMAKE_COMMAND} -E chdir ${stage_parent} zip -X -D -q -9 ${ZIP} ${zip_entries})

# The installer's file list and the uninstaller's, by name: the uninstaller
# takes away only what was installed, then each folder if it is left empty.
# "$INSTDIR" followed by a path of the stage, in Windows' spelling.
function(installed out path)
    string(REPLACE "/" "\\" path "${path}")
    if(path)
        set(${out} "$INSTDIR\\${path}" PARENT_SCOPE)
    else()
        set(${out} "$INSTDIR" PARENT_SCOPE)
    endif()
endfunction()

set(install_list "")
set(uninstall_list "")
set(folders "")
set(seen "")
set(size 0)
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    # Sorted by path, a folder's files need not follow each other ("qt.conf"
    # comes after "platforms/"): the output folder is set at each change.
    if(NOT DEFINED out_folder OR NOT folder STREQUAL out_folder)
        set(out_folder "${folder}")
        installed(target "${folder}")
        string(APPEND install_list "SetOutPath \"${target}\"\n")
    endif()
    # Listed as "/folder": the top folder's name is empty, which a list drops.
    if(NOT "/${folder}" IN_LIST seen)
        list(APPEND seen "/${folder}")
        list(APPEND folders "${folder}")
    endif()
    installed(target "${file}")
    string(APPEND install_list "File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall_list "Delete \"${target}\"\n")
    file(SIZE ${STAGE}/${file} file_size)
    math(EXPR size "${size} + ${file_size}")
endforeach()
# Each folder once it is empty, the deepest first, up to those that hold
# only folders.
set(empty_folders "")
foreach(folder IN LISTS folders)
    while(folder AND NOT folder IN_LIST empty_folders)
        list(APPEND empty_folders "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()
list(SORT empty_folders ORDER DESCENDING)
foreach(folder IN LISTS empty_folders)
    installed(target "${folder}")
    string(APPEND uninstall_list "RMDir \"${target}\"\n")
endforeach()
file(WRITE ${stage_parent}/installer-files.nsh "${install_list}")
file(WRITE ${stage_parent}/uninstaller-files.nsh "${uninstall_list}")
math(EXPR size_kb "(${size} + 1023) / 1024")

run(makensis -V2 -DVERSION=${VERSION} -DSTAGE=${STAGE} -DICON=${ICON} -DOUTFILE=${SETUP} -DSIZE_KB=${size_kb}
    -DFILES=${stage_parent}/installer-files.nsh -DUNFILES=${stage_parent}/uninstaller-files.nsh ${NSIS_SCRIPT})
