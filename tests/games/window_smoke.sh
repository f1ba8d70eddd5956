#!/usr/bin/env bash
# The game in a real window: started in a virtual X screen, taken from the menu into the house by a
# click and keys, walked and looked about with keys and the mouse, it must stay alive and show a
# picture that is not blank and that changes as the player moves.
# With no display at all it must say so and stop, not run unseen.
#
#     tests/games/window_smoke.sh build/nightlatch
set -euo pipefail

game=$(realpath "${1:?usage: window_smoke.sh path/to/nightlatch}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Under the sanitizers: the display, bus and GL driver libraries leave a few allocations behind at
# exit that are not the game's (and are unloaded, so they cannot be told apart); every other test
# keeps the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Preferences of a first start, away from the real ones.
export XDG_CONFIG_HOME="$work/config"

fail() {
    echo "window smoke: $*" >&2
    exit 1
}

if [[ "${2:-}" != --inside ]]; then
    # With no display the game must refuse, with a message, exit 1.
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" >"$work/out" 2>"$work/err"
    status=$?
    set -e
    [[ $status -eq 1 ]] || fail "with no display the game exited $status, not 1"
    [[ -s "$work/err" ]] || fail "with no display the game said nothing"
    grep -qi display "$work/err" || fail "with no display the message does not say so: $(cat "$work/err")"

    rm -rf "$work"
    exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$game" --inside
fi

"$game" >"$work/game.out" 2>"$work/game.err" &
pid=$!
alive() { kill -0 "$pid" 2>/dev/null; }

window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    alive || fail "the game stopped before its window showed: $(cat "$work/game.err")"
    sleep 0.2
done
[[ -n "$window" ]] || fail "no window appeared"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# The game's window itself: under Xvfb a grab of the root shows black where a GL window is.
shot() { import -window "$window" "$work/$1.png"; }
spread() { convert "$work/$1.png" -colorspace Gray -format '%[fx:standard_deviation]' info:; }
# The game opens on the front hall; a sanitizer build takes a while over it.
for _ in $(seq 1 120); do
    sleep 0.5
    alive || fail "the game stopped before it drew: $(tail -n 5 "$work/game.err")"
    shot menu
    awk -v s="$(spread menu)" 'BEGIN { exit !(s > 0.01) }' && break
done
# The camera comes in from the door before the question is asked. Yes, by a click where the button
# stands on a 1280x720 window; then on to the mission and in by the desk's Return, which presses
# whichever of yes, go on and go in is up, and nothing while the camera moves.
sleep 8
shot asked
xdotool mousemove --window "$window" 470 580 click 1
sleep 4
shot options
mean() { convert "$work/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }
dark() { awk -v m="$(mean "$1")" 'BEGIN { exit !(m < 0.02) }'; }
for _ in $(seq 1 60); do
    alive || fail "the game died in the menu: $(tail -n 5 "$work/game.err")"
    shot leaving
    dark leaving && break
    xdotool key Return
    sleep 1
done
dark leaving || fail "the menu never went dark to load the house"
# The house is built behind the loading screen, and then lifts its own black.
for _ in $(seq 1 120); do
    sleep 0.5
    alive || fail "the game stopped before the house drew: $(tail -n 5 "$work/game.err")"
    shot start
    dark start || break
done
dark start && fail "the house never showed"
# The night opens with the intro, and the player has his body only once it is over: a person waits.
sleep 8
shot start

# Walk forward, turn with the mouse, jump and crouch.
xdotool keydown w
sleep 1.5
xdotool mousemove_relative -- 160 0
sleep 0.3
xdotool mousemove_relative -- 160 20
sleep 0.3
xdotool key space
sleep 0.5
xdotool key c
sleep 0.5
xdotool keyup w
sleep 0.5
shot walked

alive || fail "the game died while being played: $(tail -n 5 "$work/game.err")"

# Not blank: the picture has real variation in it.
spread=$(spread walked)
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the picture is blank (spread $spread)"
# Changed: walking and turning moved a good part of the picture.
changed=$(compare -metric AE -fuzz 5% "$work/start.png" "$work/walked.png" null: 2>&1 || true)
changed=${changed%% *}
awk -v c="$changed" 'BEGIN { exit !(c > 5000) }' || fail "the picture did not change ($changed pixels)"

# A window manager's close asks the game to quit; SDL turns the signal into the same request.
kill -TERM "$pid"
for _ in $(seq 1 50); do
    alive || break
    sleep 0.2
done
if alive; then
    kill -KILL "$pid"
    fail "the game did not quit when asked"
fi
set +e
wait "$pid"
status=$?
set -e
[[ $status -eq 0 ]] || fail "the game exited $status on quitting: $(tail -n 20 "$work/game.err")"
echo "window smoke: alive, picture changed by $changed pixels, quit cleanly"
