# Sourced: a private Wine prefix (kept in the cache, made once, stamped when
# complete) and an X server with a window manager, both ended on exit.
# Sets WINEPREFIX, DISPLAY, WINEDEBUG, WINEDLLOVERRIDES.

wine_cache=${JALVO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jalvo-bench}
export WINEPREFIX=$wine_cache/wine-$(wine --version | tr -c 'A-Za-z0-9.\n' -)
export WINEDEBUG=-all
# No Mono or Gecko prompts, and no launchers written into the host's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

session_pids=()
end_session() {
  wineserver -k 2>/dev/null || true
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap end_session EXIT

if [ ! -f "$WINEPREFIX/.complete" ]; then
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true # a 64-bit-only Wine complains about syswow64
  wineserver -w
  [ -d "$WINEPREFIX/drive_c/windows/Fonts" ] || { echo "wine-session: wineboot made no prefix" >&2; exit 1; }
  # Debian's Wine does not look in fonts-wine: the faces the window names.
  cp /usr/share/wine/fonts/tahoma*.ttf /usr/share/wine/fonts/ms_sans_serif.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$WINEPREFIX/.complete"
fi

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 2800x1000x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
session_pids+=($!)
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$display_file")
rm -f "$display_file"
# Under load openbox sometimes fails to open a display that is up: start it
# again until it manages the screen.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 20); do
  openbox >/dev/null 2>&1 &
  session_pids+=($!)
  for _ in $(seq 100); do
    managed || ! kill -0 "${session_pids[-1]}" 2>/dev/null && break
    sleep 0.05
  done
  managed && break
done
managed || { echo "wine-session: openbox does not manage the screen" >&2; exit 1; }
