# The command line as an operator uses it: --help, --help-all and --version
# print and end, without a display; any other argument leaves the window up.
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
# The help, whole: French from the first line to the last (Qt's catalogue
# gives "Utilisation" and "Options"; the options' texts are the program's).
set(usage "^Utilisation : [^\n]*jalvo-bench \\[options\\]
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

# Unknown arguments, and Qt's own options as --help-all spells them: the
# window opens and stays up (without a display, only because the platform
# option was taken).
function(stays_up style_refused)
    execute_process(COMMAND "${BENCH}" ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 3)
    if(NOT rc MATCHES "timeout")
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
