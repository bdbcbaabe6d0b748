#!/bin/bash
# Runs the real program on a virtual display: it plays and ends cleanly, and refuses bad input with one line.
# Usage: check_program.sh [PROGRAM]
set -euo pipefail
source "$(dirname "$0")/common.sh"
program=$(realpath "${1:-$root/build/release/dwellmix}")

if [[ -z ${DWELLMIX_VIRTUAL_DISPLAY:-} ]]; then
    DWELLMIX_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args "-screen 0 1280x720x24" "$0" "$program"
fi
unset WAYLAND_DISPLAY
export LC_ALL=C.UTF-8

scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 ./*.log >&2
    exit 1
}

# Sets $game to the process and $window to its window.
start_game() {
    "$program" --data-dir data --size 1280x720 2>game.log &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Dwellmix$') || fail "no window opened"
}

# end_game SIGNAL
end_game() {
    kill "-$1" "$game" || fail "the game had already ended"
    timeout 10 tail --pid "$game" --sleep-interval 0.1 -f /dev/null || fail "the game ignored SIG$1"
    local ended=$game
    game=
    wait "$ended" || fail "SIG$1 ended the game with status $?"
    ! grep -q '^error: ' game.log || fail "the game logged an error"
}

# tap X Y, in the window's pixels
tap() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

# drag X Y TO_X TO_Y
drag() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.1 \
        mousemove --window "$window" "$3" "$4" sleep 0.1 mouseup 1
}

# merge ROW COLUMN TO_ROW TO_COLUMN, on the board
merge() {
    local left=341 top=128 cell=75
    drag $((left + $2 * cell)) $((top + $1 * cell)) $((left + $4 * cell)) $((top + $3 * cell))
}

# reach WORDS GESTURE...: repeats the gesture until the game has logged the words. One that comes too early, such as
# behind the curtains, does nothing.
reach() {
    local deadline=$((SECONDS + 90))
    until grep -qF -- "$1" game.log; do
        ((SECONDS < deadline)) || fail "never reached '$1' by: ${*:2}"
        "${@:2}" || fail "the window is gone"
        sleep 0.5
    done
}

# expect_refusal WORDS COMMAND...
expect_refusal() {
    local status=0
    timeout 20 "${@:2}" 2>refusal.log || status=$?
    ((status == 1 || status == 2)) || fail "status $status from: ${*:2}"
    (($(wc -l <refusal.log) == 1)) && grep -qi -- "$1" refusal.log || fail "not one line about '$1' from: ${*:2}"
}

check_bad_input() {
    echo '{"saveKey": ' >cut.json
    echo '{"logServerUrl": 7}' >unfit.json
    expect_refusal --frobnicate "$program" --frobnicate
    expect_refusal --size "$program" --size 12x
    expect_refusal missing.json "$program" --data-dir data --settings missing.json
    expect_refusal cut.json "$program" --data-dir data --settings cut.json
    expect_refusal logServerUrl "$program" --data-dir data --settings unfit.json
    expect_refusal "data folder" "$program" --data-dir cut.json/data
    expect_refusal display env -u DISPLAY "$program" --data-dir data
    [[ $("$program" --version) == Dwellmix* && $("$program" --help) == *--data-dir* ]] || fail "no version or help"
}

# The tutorial logs each step that it shows, and a tap anywhere on a step's overlay does what the step asks.
play_first_task() {
    local anywhere=(tap 640 120)
    reach "(Tut0001_1)" tap 640 620
    reach "(Tut0003_1)" "${anywhere[@]}"
    reach "(Tut0004_1)" merge 2 4 3 4
    reach "(Tut0005_1)" merge 3 4 4 4
    reach "(Tut0006_1)" merge 4 4 2 5
    reach "(Tut0006_2)" "${anywhere[@]}"
    reach "(Tut0006_3)" merge 3 4 3 3
    reach "(Tut0007_1)" merge 3 3 4 5
    # The way back to the room, the design button, and the popup's Finish.
    reach "(Tut0007_3)" tap 640 552
}

check_playing() {
    start_game
    expect_refusal "already running" "$program" --data-dir data
    play_first_task
    end_game TERM
    grep -rq task_done data || fail "the first task was not reported as done"

    start_game
    end_game INT
}

# Through the cloud client's own thread and the loopback port; the push is the one that closing makes.
check_logging_in() {
    rm -rf data
    start_game
    sleep 3
    tap 1133 647 && sleep 1 # Log in
    tap 797 420 && sleep 1  # with Facebook
    tap 640 342 && sleep 4  # as the first test account
    end_game TERM
    grep -qs '"CurrentTasks"' data/standin/database/*.json || fail "the save did not reach the cloud"
}

# From the login screen to the board, one merge, and the save that closing leaves.
check_merging() {
    local rehearsal=$(dirname "$program")/merge-rehearsal points
    rm -rf data
    points=$("$rehearsal" prepare data) || fail "the merge could not be prepared"
    set -- $points
    start_game
    sleep 6
    tap "$1" "$2"
    sleep 10
    tap "$3" "$4"
    sleep 5
    drag "$5" "$6" "$7" "$8"
    sleep 1
    end_game TERM
    "$rehearsal" check data || fail "the drag merged nothing"
}

check_bad_input
check_playing
check_logging_in
check_merging
echo "The program passed its checks."
