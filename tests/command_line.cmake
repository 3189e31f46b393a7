# The command line as an operator uses it: --help, --help-all and --version
# print and end, without a display; any other argument leaves the window up,
# Qt's own options among them.
# The output is compared by what it says: each run of blanks, line ends and
# no-break spaces is one space, as catalogues and column widths differ from
# one Qt to another (Qt 6.8's French puts a no-break space before a colon).
# Every bench is started through timeout(1), which ends it by its PID, and
# recorded for the suite's check that it ended: CMake 3.31's own TIMEOUT
# leaves the process it gave up on running.
set(recorded ${CMAKE_CURRENT_LIST_DIR}/recorded.sh)
set(timed timeout 10 ${recorded})
string(ASCII 194 160 no_break_space)
string(ASCII 226 128 175 narrow_no_break_space)
function(words text variable)
    string(REPLACE "${no_break_space}" " " text "${text}")
    string(REPLACE "${narrow_no_break_space}" " " text "${text}")
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
function(run expected_rc expected_output)
    execute_process(COMMAND ${timed} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc STREQUAL expected_rc)
        message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
    endif()
    words("${out}" said)
    words("${expected_output}" expected)
    if(NOT said MATCHES "${expected}")
        message(FATAL_ERROR "${ARGN}: output does not say '${expected}':\n${out}${err}")
    endif()
endfunction()

# A locale that is not French, in UTF-8: in another encoding Qt 6.8 warns on
# stderr that it switched to C.UTF-8.
set(ENV{LANG} C.UTF-8)
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
# The help, whole: French from the first line to the last (Qt's catalogue
# gives "Utilisation" and "Options"; the options' texts are the program's).
set(usage "^Utilisation : .*jalvo-bench \\[options\\]
Banc de test de l'indicateur à barre Jalvo : envoie des valeurs à la main ou par balayage.

Options :
")
set(help "${usage}  -h, --help     Afficher l'aide des options de la ligne de commande.
  --help-all     Afficher l'aide, options propres à Qt comprises.
  -v, --version  Afficher les informations de version.
$")
set(help_all "${usage}  -h, --help                  Afficher l'aide des options de la ligne de
                              commande.
  --help-all                  Afficher l'aide, options propres à Qt comprises.
  -v, --version               Afficher les informations de version.
  --platform <nom\\[:options\\]>  Module de plateforme de Qt : xcb, wayland,
                              offscreen\\.\\.\\.
  --display <écran>           Écran X11 où ouvrir la fenêtre, au lieu de
                              \\$DISPLAY \\(plateforme xcb\\).
  --style <style>             Style des contrôles : Fusion, Windows\\.\\.\\.
$")
foreach(option --help -h)
    run(0 "${help}" "${BENCH}" ${option})
endforeach()
run(0 "${help_all}" "${BENCH}" --help-all)
run(0 "${help_all}" "${BENCH}" -platform offscreen --help-all)
foreach(option --version -v)
    run(0 "^jalvo-bench ${VERSION}\n$" "${BENCH}" ${option})
endforeach()
run(0 "^jalvo-bench ${VERSION}\n$" "${BENCH}" -platform offscreen --version)
# A Qt option takes one value, no more.
run(0 "^jalvo-bench ${VERSION}\n$" "${BENCH}" -qwindowtitle -platform -v)
run(0 "${help}" "${BENCH}" -style=Fusion -stylesheet /dev/null -reverse -h)

# Unknown arguments, and Qt's own options as --help-all spells them: the
# window opens and stays up (without a display, only because the platform
# option was taken). A help or a version would be printed within a fraction
# of the wait, after which timeout(1) ends the bench (status 124).
function(stays_up style_refused)
    execute_process(COMMAND timeout 2 ${recorded} "${BENCH}" ${ARGN}
        RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 124)
        message(FATAL_ERROR "${ARGN}: the bench ended (${rc}) instead of showing its window\n${err}")
    endif()
    string(FIND "${err}" "invalid style override" at)
    if(at EQUAL -1)
        set(refused FALSE)
    else()
        set(refused TRUE)
    endif()
    if(NOT refused STREQUAL style_refused)
        message(FATAL_ERROR "${ARGN}: style refused: ${refused}, expected ${style_refused}\n${err}")
    endif()
endfunction()
stays_up(FALSE --unknown -x file.txt -platform offscreen)
stays_up(FALSE --platform offscreen --style Fusion)
# Qt refuses a style it does not have: the option reached it.
stays_up(TRUE --platform offscreen --style NoSuchStyle)
# Without a display the program ends with the French line, then Qt's own
# words, and exit code 1, rather than Qt's abort and core dump, however Qt
# was to find one. The Wayland case has the runtime folder of a login, where
# Wayland's own library would say that there is none.
set(french_line "^jalvo-bench : aucun écran trouvé, Qt n'a pu ouvrir sa plateforme d'affichage [^\n]*\n")
set(qt_end "This application failed to start because no Qt platform plugin could be initialized")
function(ends_without_display)
    execute_process(COMMAND ${timed} env ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc STREQUAL "1" OR NOT out STREQUAL "" OR NOT err MATCHES "${french_line}.*${qt_end}")
        message(FATAL_ERROR "${ARGN}: exit ${rc}, expected 1, the French line, then Qt's end\n${out}${err}")
    endif()
    # Each line as Qt writes it: one without a category has no ": " before it.
    if(err MATCHES "\n: ")
        message(FATAL_ERROR "${ARGN}: a message of Qt's written with an empty category\n${err}")
    endif()
    set(said "${err}" PARENT_SCOPE)
endfunction()
# Qt's reason, after the French line: WORDS... are in what Qt said.
function(says_why)
    cmake_parse_arguments(PARSE_ARGV 0 why "" "" "WORDS;RUN")
    ends_without_display(${why_RUN})
    foreach(words ${why_WORDS})
        string(FIND "${said}" "${words}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${why_RUN}: Qt's reason \"${words}\" not said:\n${said}")
        endif()
    endforeach()
endfunction()
says_why(RUN --unset=QT_QPA_PLATFORM --unset=XDG_SESSION_TYPE "${BENCH}" WORDS "Available platform plugins are:")
says_why(RUN --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY DISPLAY=:77 "${BENCH}"
    WORDS "could not connect to display :77" "Could not load the Qt platform plugin \"xcb\"")
set(runtime "${CMAKE_CURRENT_BINARY_DIR}/no_display_runtime")
file(MAKE_DIRECTORY "${runtime}")
file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
ends_without_display(--unset=QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "XDG_RUNTIME_DIR=${runtime}" "${BENCH}")
file(REMOVE_RECURSE "${runtime}")
says_why(RUN QT_QPA_PLATFORM=nosuch "${BENCH}"
    WORDS "Could not find the Qt platform plugin \"nosuch\"" "Available platform plugins are:" "offscreen")
ends_without_display("${BENCH}" -platform nosuch)
ends_without_display("${BENCH}" -platform xcb -display :9999)
# A plugin found, whose library cannot be loaded: it is named.
says_why(RUN "QT_QPA_PLATFORM_PLUGIN_PATH=${VANISHED_PLATFORM}" "${BENCH}" -platform vanished
    WORDS "Could not load the Qt platform plugin \"vanished\"")
# What Qt said while it looked for a platform is still said when it finds one.
execute_process(COMMAND timeout 2 ${recorded} env "QT_QPA_PLATFORM=nosuch;offscreen"
    "${BENCH}" ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 124 OR NOT err MATCHES "Could not find the Qt platform plugin \"nosuch\"")
    message(FATAL_ERROR "QT_QPA_PLATFORM=nosuch;offscreen: exit ${rc}, expected the window and Qt's word on nosuch\n${err}")
endif()

# Qt's options with one dash, as any Qt program takes them (QApplication,
# QGuiApplication and the X11 platform's): none is read as letters of the
# help's ("-reverse" holds a v, "-stylesheet" an h), and each reaches Qt,
# which then fails to start the platform that does not exist.
foreach(option -reverse -widgetcount -testability -nograb -dograb -qdebug "-stylesheet /dev/null"
        -stylesheet=/dev/null "-platformtheme x" "-visual TrueColor" "-display :0" "-name bench"
        "-qwindowgeometry 300x200" "-qwindowtitle Titre" "-qwindowicon icone.png" "-geometry 300x200"
        "-title Titre" "-icon icone.png" "-session x" "-plugin x" "-platformpluginpath /nonexistent"
        -qmljsdebugger=port:0 "-qmljsdebugger port:0" "-style Fusion" -style=Fusion --reverse
        "--stylesheet /dev/null")
    separate_arguments(arguments UNIX_COMMAND "${option}")
    ends_without_display("${BENCH}" ${arguments} -platform nosuch)
endforeach()
# Only the spellings the help lists answer: not the help's words with one
# dash, its letters with two, nor its letters run together.
foreach(option -help -help-all -version --h --v -hv -vh -hh)
    ends_without_display("${BENCH}" ${option} -platform nosuch)
endforeach()
# The value of a Qt option is Qt's, even one that reads as the help's.
ends_without_display("${BENCH}" -platform nosuch -qwindowtitle --help -display -v -stylesheet -h)
# After "--" nothing is an option.
ends_without_display("${BENCH}" -platform nosuch -- --help)
# And the options keep working: the window stays up under them.
stays_up(FALSE -reverse -stylesheet /dev/null -widgetcount -platform offscreen)
# Qt takes the value that reads as an option, and refuses it as a style.
stays_up(TRUE -platform offscreen -style -h)

# A scale or dpi setting that leaves the window unusable (outside 1..6 times
# its design size, by itself or with the settings kept) is set aside before
# Qt starts, and said on stderr; a usable one is kept without a word. A ","
# in a row is a ";" of QT_SCREEN_SCALE_FACTORS, which CMake would split at.
function(scaling expected_aside)
    set(command ${timed} env)
    foreach(setting ${ARGN})
        string(REPLACE "," "\\;" setting "${setting}")
        list(APPEND command "${setting}")
    endforeach()
    execute_process(COMMAND ${command} "${BENCH}" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(said "")
    foreach(variable ${expected_aside})
        string(APPEND said "jalvo-bench : ${variable}=[^\n]* ignoré, [^\n]*la fenêtre garde l'échelle de l'écran\\.\n")
    endforeach()
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "jalvo-bench ${VERSION}\n" OR NOT err MATCHES "^${said}$")
        message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${expected_aside} set aside\n${out}${err}")
    endif()
endfunction()
foreach(factor -1 0 -0.5 nan inf -inf abc "" 1000 0.001 1e-300 0.99 6.01 1e308)
    scaling(QT_SCALE_FACTOR "QT_SCALE_FACTOR=${factor}")
endforeach()
foreach(factors inf 0.001 nan 0 7 "1,0.5" "HDMI-1=2,eDP-1=inf" "eDP-1=" "x" "2,abc")
    scaling(QT_SCREEN_SCALE_FACTORS "QT_SCREEN_SCALE_FACTORS=${factors}")
endforeach()
foreach(dpi 1 100000 0 -96 95 577 96.5 abc "")
    scaling(QT_FONT_DPI "QT_FONT_DPI=${dpi}")
endforeach()
foreach(setting QT_SCALE_FACTOR=1 QT_SCALE_FACTOR=1.5 QT_SCALE_FACTOR=2 "QT_SCALE_FACTOR= 2" QT_SCALE_FACTOR=6
        QT_SCREEN_SCALE_FACTORS=2 "QT_SCREEN_SCALE_FACTORS=HDMI-1=1,eDP-1=2" "QT_SCREEN_SCALE_FACTORS=1,1.5,"
        QT_SCREEN_SCALE_FACTORS= QT_FONT_DPI=96 QT_FONT_DPI=144 QT_FONT_DPI=576 QT_FONT_DPI=0x60)
    scaling("" "${setting}")
endforeach()
# The settings multiply: the first ones kept, the one past 6 set aside.
scaling("" QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=1.5 QT_FONT_DPI=192)
scaling(QT_FONT_DPI QT_SCALE_FACTOR=3 QT_FONT_DPI=288)
scaling(QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR=4 "QT_SCREEN_SCALE_FACTORS=1,2" QT_FONT_DPI=144)
scaling("QT_SCALE_FACTOR;QT_FONT_DPI" QT_SCALE_FACTOR=0 QT_SCREEN_SCALE_FACTORS=6 QT_FONT_DPI=192)
