# Sourced: an X server with a window manager and a private Wine prefix, both
# this run's alone and ended (the prefix removed) on exit, so that a test can
# wait on its own prefix's programs (`wineserver -w`) and on nothing another
# run started. Each prefix is a copy of a fresh one made once in the cache
# (stamped when complete): a Windows with none of the window's faces.
# Sets WINEPREFIX (with the faces a real Windows has copied in: Tahoma and
# MS Sans Serif), DISPLAY, WINEDEBUG, WINEDLLOVERRIDES; new_wine_prefix DIR
# [--no-faces] makes another one; wait_window (scripts/x-session-functions.sh)
# waits for a window.

# Wine's messages off before the first wine command: Debian's wine wrapper
# says "it looks like wine32 is missing" unless WINEDEBUG turns them off.
# Without wine32, Wine runs 64-bit programs only, and every one run here is
# one (the bench, its tests, the installer on NSIS's amd64 stub).
export WINEDEBUG=-all
wine_cache=${JALVO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jalvo-bench}
wine_template=$wine_cache/wine-$(wine --version | tr -c 'A-Za-z0-9.\n' -)-fresh
# No Mono or Gecko prompts, and no launchers written into the host's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

source "$(dirname "${BASH_SOURCE[0]}")/../x-session-functions.sh"
session_prefixes=()
session_dir=$(mktemp -d "${TMPDIR:-/tmp}/jalvo-wine.XXXXXX")
end_prefixes() {
  for prefix in "${session_prefixes[@]}"; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
  rm -rf "$session_dir"
}
at_exit end_prefixes

if [ ! -f "$wine_template/.complete" ]; then
  mkdir -p "$wine_cache"
  (
    flock 9
    if [ ! -f "$wine_template/.complete" ]; then
      rm -rf "$wine_template"
      mkdir -p "$wine_template"
      WINEPREFIX=$wine_template wineboot -i >/dev/null 2>&1 || true # a 64-bit-only Wine complains about syswow64
      WINEPREFIX=$wine_template wineserver -w
      [ -d "$wine_template/drive_c/windows/Fonts" ] || { echo "wine-session: wineboot made no prefix" >&2; exit 1; }
      touch "$wine_template/.complete"
    fi
  ) 9>"$wine_cache/.wine-lock" || exit 1
fi

# new_wine_prefix DIR [--no-faces]
new_wine_prefix() {
  cp -a "$wine_template" "$1"
  rm -f "$1/.complete"
  session_prefixes+=("$1")
  # The faces the window names, in the prefix as a Windows has them (Debian
  # 12's Wine does not look in fonts-wine). Registered as a Windows installs
  # its fonts, which is where Qt's FreeType engine looks for their files.
  [ "${2:-}" = --no-faces ] || {
    local faces=("Tahoma:tahoma.ttf" "Tahoma Bold:tahomabd.ttf" "MS Sans Serif:ms_sans_serif.ttf") face
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
    for face in "${faces[@]}"; do cp "/usr/share/wine/fonts/${face#*:}" "$1/drive_c/windows/Fonts/"; done
    # Debian 13's Wine lists fonts-wine's faces itself, as fonts from outside
    # the prefix, and at its next start drops its entries of those now in
    # the prefix: one start first, or it drops the entries made here.
    WINEPREFIX=$1 wine reg query "$key" >/dev/null 2>&1
    WINEPREFIX=$1 wineserver -w
    for face in "${faces[@]}"; do
      WINEPREFIX=$1 wine reg add "$key" /v "${face%%:*} (TrueType)" /d "${face#*:}" /f >/dev/null 2>&1
    done
    WINEPREFIX=$1 wineserver -w
    for face in "${faces[@]}"; do
      grep -qx " *${face%%:*} (TrueType) *REG_SZ *${face#*:}" \
        <<<"$(WINEPREFIX=$1 wine reg query "$key" /v "${face%%:*} (TrueType)" 2>/dev/null | tr -d '\r')" ||
        { echo "wine-session: Wine dropped the face ${face%%:*} registered in $1" >&2; return 1; }
    done
    WINEPREFIX=$1 wineserver -w
  }
}
new_wine_prefix "$session_dir/prefix"
export WINEPREFIX=$session_dir/prefix

x_session_start --window-manager --screen 2800x1000x24
