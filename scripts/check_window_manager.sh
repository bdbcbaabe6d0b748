#!/bin/bash
# Runs the real program under a window manager on a virtual display: minimised, restored, in and out of full screen,
# and resized under a popup, it goes on and ends cleanly.
# Usage: check_window_manager.sh [PROGRAM]
set -euo pipefail
source "$(dirname "$0")/common.sh"
program=$(realpath "${1:-$root/build/release/dwellmix}")

if [[ -z ${DWELLMIX_VIRTUAL_DISPLAY:-} ]]; then
    DWELLMIX_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args "-screen 0 1600x900x24" "$0" "$program"
fi
unset WAYLAND_DISPLAY
export LC_ALL=C.UTF-8

scratch=$(mktemp -d)
game= manager=
trap '[[ -z $game ]] || kill -KILL "$game"; [[ -z $manager ]] || kill "$manager"; rm -rf "$scratch"' EXIT
cd "$scratch"
openbox >manager.log 2>&1 &
manager=$!

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 ./*.log >&2
    exit 1
}

# A window that asks to be shown while the manager is still starting may never be shown, and the program then waits
# for it forever: start the program only once the manager answers.
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# start_game OPTION...: sets $game to the process and $window to its window.
start_game() {
    "$program" --data-dir data "$@" 2>>game.log &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Dwellmix$') || fail "no window opened"
    sleep 6
}

end_game() {
    kill -TERM "$game" || fail "the game had ended"
    local ended=$game
    game=
    wait "$ended" || fail "the game ended with status $?"
    ! grep -q '^error: ' game.log || fail "the game logged an error"
}

alive() {
    sleep 2
    kill -0 "$game" 2>/dev/null || fail "the game did not live through: $1"
}

tap() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

# expect_size WIDTH HEIGHT WHEN
expect_size() {
    [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1x$2"* ]] || fail "not $1 x $2 $3"
}

# expect_state WORD WHEN: in the window manager's state of the window
expect_state() {
    xprop -id "$window" WM_STATE | grep -q "$1" || fail "not $1 $2"
}

points=$(dirname "$program")/merge-rehearsal
set -- $("$points" prepare data) || fail "the board could not be prepared"
start_game --size 1280x720
tap "$1" "$2" && sleep 10
tap "$3" "$4" && sleep 5

touch before_minimising
xdotool windowminimize --sync "$window"
alive "minimising"
expect_state Iconic "when minimised"
[[ data/data.dat -nt before_minimising ]] || fail "minimising did not save, as a pause does"
wmctrl -i -a "$window"
alive "restoring"
expect_state Normal "when restored"

wmctrl -i -r "$window" -b add,fullscreen
alive "going full screen"
expect_size 1600 900 "in full screen"
wmctrl -i -r "$window" -b remove,fullscreen
alive "leaving full screen"
expect_size 1280 720 "after full screen"

tap "$9" "${10}" && sleep 1
xdotool windowsize --sync "$window" 1024 768
alive "a resize under a popup"
xdotool windowsize --sync "$window" 1280 720
tap "${11}" "${12}"
alive "closing the popup"
end_game

start_game --fullscreen
expect_size 1600 900 "when started in full screen"
wmctrl -i -r "$window" -b remove,fullscreen
alive "leaving full screen"
end_game
echo "The program passed its checks under a window manager."
