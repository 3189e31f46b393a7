# THIRD-PARTY.txt: the notices of what is built into the files shipped, beyond
# Qt itself and the MinGW runtime: the libraries Qt's sources bundle into
# Core, Gui and Widgets (from Qt's own attribution files, kept with the cached
# Qt) and the font built into the program.

# The folders of Qt's source whose code these DLLs hold on Windows, with this
# configuration; what serves other systems (macOS, X11, ARM NEON) is left out.
set(qt_bundled
    src/3rdparty/zlib src/3rdparty/pcre2 src/3rdparty/freetype src/3rdparty/harfbuzz-ng src/3rdparty/libpng
    src/3rdparty/double-conversion src/3rdparty/easing src/3rdparty/tinycbor src/3rdparty/md4c
    src/3rdparty/md4 src/3rdparty/md5 src/3rdparty/sha1 src/3rdparty/sha3 src/3rdparty/rfc6234 src/3rdparty/blake2
    src/3rdparty/icc src/corelib/text src/gui/painting src/gui/text)
# Qt 6.4 (Debian 12's) has SipHash in corelib/tools. Qt 6.8 (Debian 13's) has
# it in 3rdparty, and builds in as well the MIME types of Apache Tika and, for
# QRhi's Direct3D 12 backend, a memory allocator and a mipmap shader.
if(Qt6_VERSION VERSION_LESS 6.8)
    list(APPEND qt_bundled src/corelib/tools)
else()
    list(APPEND qt_bundled src/3rdparty/siphash src/corelib/mimetypes/3rdparty
        src/3rdparty/D3D12MemoryAllocator src/gui/rhi)
endif()

# A text file in Windows' line ends.
function(write_windows_text input output)
    file(READ ${input} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${output} "${text}")
endfunction()

function(json_field out json)
    string(JSON value ERROR_VARIABLE missing GET "${json}" ${ARGN})
    if(missing)
        set(value "")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# One entry of an attribution file: what it is, its copyright, its licence text.
function(attribution_notice out dir entry)
    foreach(field Name Version QtUsage Homepage License LicenseId Copyright LicenseFile)
        json_field(${field} "${entry}" ${field})
    endforeach()
    set(notice "${Name}")
    if(Version)
        string(APPEND notice " ${Version}")
    endif()
    string(APPEND notice "\n${QtUsage}\n")
    if(Homepage)
        string(APPEND notice "${Homepage}\n")
    endif()
    string(APPEND notice "Licence: ${License} (${LicenseId})\n\n${Copyright}\n")
    if(LicenseFile)
        file(READ ${dir}/${LicenseFile} licence)
        string(APPEND notice "\n${licence}")
    endif()
    set(${out} "${notice}" PARENT_SCOPE)
endfunction()

function(write_third_party output attributions)
    set(rule "\n----------------------------------------------------------------------\n\n")
    set(text "Banc de test Jalvo: the notices of the code built into its files besides\n")
    string(APPEND text "its own (LICENSE.txt), Qt (licences/Qt) and the MinGW-w64 runtime\n")
    string(APPEND text "(licences/MinGW).\n\nIn Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins,\n")
    string(APPEND text "built from Qt's sources (see licences/Qt/QT-SOURCE.txt):\n")
    foreach(folder ${qt_bundled})
        set(json_file ${attributions}/${folder}/qt_attribution.json)
        if(NOT EXISTS ${json_file})
            message(FATAL_ERROR "The cached Qt has no attribution file ${json_file}: rebuild the Qt cache")
        endif()
        file(READ ${json_file} json)
        string(JSON kind TYPE "${json}")
        if(kind STREQUAL "ARRAY")
            string(JSON count LENGTH "${json}")
            math(EXPR last "${count} - 1")
            foreach(i RANGE ${last})
                string(JSON entry GET "${json}" ${i})
                attribution_notice(notice ${attributions}/${folder} "${entry}")
                string(APPEND text "${rule}${notice}")
            endforeach()
        else()
            attribution_notice(notice ${attributions}/${folder} "${json}")
            string(APPEND text "${rule}${notice}")
        endif()
    endforeach()
    # The Debian package the built-in faces come from (window/CMakeLists.txt).
    execute_process(COMMAND dpkg-query -S ${LIBERATION_SANS_DIR}/LiberationSans-Bold.ttf
        OUTPUT_VARIABLE font_owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" font_package "${font_owner}")
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${font_package} OUTPUT_VARIABLE font_version)
    file(READ /usr/share/doc/${font_package}/copyright font_copyright)
    string(APPEND text "${rule}In jalvo-bench.exe, used where Windows has none of the window's faces:\n\n")
    string(APPEND text "Liberation Sans (Regular and Bold), from Debian's ${font_package} ${font_version}\n")
    string(APPEND text "Licence: SIL Open Font License 1.1 (OFL-1.1)\n\n${font_copyright}")
    file(WRITE ${output}.lf "${text}")
    write_windows_text(${output}.lf ${output})
    file(REMOVE ${output}.lf)
endfunction()
