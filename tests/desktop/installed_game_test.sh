#!/usr/bin/env bash
# The game as `cmake --install` lays it out, looked at the way a desktop does: the menu entry and
# the software centre's description pass their validators and name files that are really
# installed, every icon size is there at its size, and the installed program, started as the
# menu entry starts it, runs, keeps its profile in the per-user data folder and shows a window
# with the game's title and icon.
#   installed_game_test.sh BUILD_DIR
set -uo pipefail
build="$1"
work="$(mktemp -d)"
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
share="$root/usr/share"

desktops=("$share"/applications/*.desktop)
metainfos=("$share"/metainfo/*.metainfo.xml)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || { echo "FAIL: one menu entry: ${desktops[*]}"; exit 1; }
[ ${#metainfos[@]} -eq 1 ] && [ -f "${metainfos[0]}" ] || { echo "FAIL: one metainfo: ${metainfos[*]}"; exit 1; }
desktop="${desktops[0]}"
metainfo="${metainfos[0]}"
id="$(basename "$desktop" .desktop)"

desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

# What the files promise each other and the installed tree.
key() { sed -n "s/^$1=//p" "$desktop" | head -1; }
exec_line="$(key Exec)"
program="${exec_line%% *}"
[ -x "$root/usr/bin/$program" ] || fail "Exec=$exec_line: no program $program in usr/bin"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon): the icon is installed as $id"
[ "$(basename "$metainfo" .metainfo.xml)" = "$id" ] || fail "metainfo file is not named $id"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo <id> is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo launches no $id.desktop"

# Each icon is a PNG of the size its folder says.
for size in 16 24 32 48 64 128 256 512; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is no PNG"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
done

# The installed program, on the PATH as a package puts it, in a fresh home of its own: it runs
# headless without a word on stderr and saves the profile in the per-user data folder.
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME
export PATH="$root/usr/bin:$PATH"
(cd "$work" && "$program" --headless --seconds 1 --scene Menu) >"$work/run.out" 2>"$work/run.err"
rc=$?
[ "$rc" -eq 0 ] || fail "installed $program --headless --seconds 1 exits $rc"
[ -s "$work/run.err" ] && fail "installed run says on stderr: $(head -c 600 "$work/run.err")"
profiles=$(find "$HOME/.local/share" -name prefs.json 2>/dev/null | wc -l)
[ "$profiles" -eq 1 ] || fail "the profile is not in the per-user data folder: $(find "$HOME" -type f)"

# The menu entry's command under a bare X server: the window carries the title and the icon.
# The server picks a free display itself (-displayfd), so suites running side by side on one
# machine never meet on the same display.
look_at_window() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  local xvfb=$! win="" pid
  for _ in $(seq 1 150); do  # up within a moment; 30 s is the give-up point
    [ -s "$work/display" ] && break
    sleep 0.2
  done
  if [ ! -s "$work/display" ]; then
    kill "$xvfb" 2>/dev/null
    fail "no X server: $(cat "$work/xvfb.log")"
    return
  fi
  export DISPLAY=":$(head -1 "$work/display")"
  # Under the sanitizers the window's run leaves leak checks to the headless run above: what
  # the system's libraries that SDL loads for a window (D-Bus, the X drivers) keep at exit is
  # theirs, and a driver unloaded by then cannot even be named in a suppression.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
    $exec_line >"$work/window.out" 2>&1 &
  pid=$!
  for _ in $(seq 1 150); do
    win="$(xwininfo -root -tree | awk '/"Coilrush"/ { print $1; exit }')"
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [ -n "$win" ]; then
    xprop -id "$win" WM_NAME _NET_WM_NAME WM_CLASS >"$work/props.txt"
    # The game sets its icon just after the window (and its title) appears: a loaded machine
    # can show the window a moment before the icon, so the icon is waited for as well.
    for _ in $(seq 1 150); do
      # xprop shows the icon's size first: as numbers, or as a picture headed "Icon (W x H)".
      xprop -id "$win" _NET_WM_ICON 2>/dev/null | head -c 200 | tr '\n' ' ' >"$work/icon.txt"
      grep -q "not found" "$work/icon.txt" || break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
  fi
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  local rc=$?
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  if [ -z "$win" ]; then
    fail "the menu entry's command ($exec_line) shows no window titled Coilrush: $(cat "$work/window.out")"
    return
  fi
  grep -q '^WM_NAME(.*) = "Coilrush"$' "$work/props.txt" || fail "window title: $(cat "$work/props.txt")"
  grep -q "^WM_CLASS(.*\"$(key StartupWMClass)\"" "$work/props.txt" ||
    fail "window class does not match StartupWMClass=$(key StartupWMClass): $(cat "$work/props.txt")"
  grep -Eq '_NET_WM_ICON\(CARDINAL\) = *(128, 128|.*Icon \(128 x 128\))' "$work/icon.txt" ||
    fail "the window has no 128x128 icon: $(head -c 120 "$work/icon.txt")"
  [ "$rc" = "0" ] || fail "the windowed game, asked to stop, exits $rc: $(cat "$work/window.out")"
}
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  look_at_window
else
  fail "Xvfb, xprop and xwininfo are needed to look at the window (scripts/setup.sh installs them)"
fi

[ "$failures" -eq 0 ] && echo "installed game ok"
exit $((failures > 0))
