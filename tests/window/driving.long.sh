#!/usr/bin/env bash
# The first level can be driven in a real window, by the keyboard and by mouse on the buttons; once
# the pause panel has switched to the steering wheel, its pedal drives and the wheel turns under the
# mouse. The speedometer's figures tell whether the vehicle moves. It keeps to real time, which the
# sanitized build cannot keep up with on a busy machine, so it runs with the optimised build only.
set -euo pipefail

build=$1

source "$(dirname "$0")/common.bash"

# In pixels from the top left.
play_button="934 374"
beside_play="800 374"
pedal="1204 612"
handbrake="1072 644"
pause_button="56 56"
wheel_choice="722 387"
resume_button="793 554"
# The speedometer's figures, which the needle never crosses, and the marks at the top and the right
# of the steering wheel.
speedometer="667 670 45 22"
wheel_top="148 460"
wheel_right="260 574"

is_amber() { read_pixel "$1" "$2" && ((r > 220 && g > 140 && g < 210 && b < 90)); }
standing() { [ "$(region $speedometer)" = "$at_rest" ]; }
moving() { ! standing; }
still_for_a_moment() {
    local before
    before=$(region $speedometer)
    sleep 0.5
    [ "$(region $speedometer)" = "$before" ]
}

cat >"$home/prepare.play" <<'SCRIPT'
pref IsInterstitialOpen 0
start Cover
SCRIPT
"$build/playtest" --home "$home" "$home/prepare.play"

start_display
"$build/kerbside" 2>"$home/terminal" &
game=$!

await "The title did not show Play." is_amber $beside_play
# A click while the title is still coming in may go unheard.
await "The level did not start." \
    eval 'is_amber $pedal || { is_amber $beside_play && click $play_button; false; }'
# A second into the level, a tip dims the controls until a tap puts it away.
await "The first tip did not come." not is_amber $pedal
await "The tip did not go." eval 'is_amber $pedal || { click 640 360 && false; }'
await "The speedometer did not settle." still_for_a_moment
at_rest=$(region $speedometer)

xdotool keydown Up
await "The up key did not drive it." moving
xdotool keyup Up keydown space
await "The space bar did not stop it." standing
xdotool keyup space

xdotool mousemove $pedal sleep 0.2 mousedown 1
await "The pedal did not drive it." moving
xdotool mouseup 1 mousemove $handbrake sleep 0.2 mousedown 1
await "The handbrake did not stop it." standing
xdotool mouseup 1

click $pause_button
click $wheel_choice
click $resume_button
await "The steering wheel did not take the place of the buttons." \
    eval 'is_amber $wheel_top && is_amber $pedal'
xdotool mousemove $pedal sleep 0.2 mousedown 1
await "The pedal of the wheel scheme did not drive it." moving
xdotool mouseup 1
# A quarter turn clockwise, from the top of the rim to its right.
xdotool mousemove 148 470 mousedown 1 sleep 0.1 mousemove 200 490 sleep 0.1 \
    mousemove 240 530 sleep 0.1 mousemove 252 574
await "The wheel did not turn." is_amber $wheel_right
xdotool mouseup 1
await "The wheel did not come back to the middle." is_amber $wheel_top

quit_game
