#!/usr/bin/env bash
# The mouse wheel of a real window scrolls a list under the pointer: the toolkit's shelf, in a copy
# of the game whose first scene is that workshop. Past the top the wheel moves nothing, and the same
# number of notches back brings the shelf to where it was.
set -euo pipefail

build=$1

source "$(dirname "$0")/common.bash"

# In pixels from the top left.
scrolling_tab="640 64"
first_card="430 215"
# The cards of the shelf, left of its bar, which fades when it is left alone.
shelf="380 185 480 395"

is_cream() { read_pixel "$1" "$2" && ((r > 240 && g > 230 && b > 200)); }
settled() {
    local before
    before=$(region $shelf)
    sleep 0.5
    [ "$(region $shelf)" = "$before" ]
}
turn_wheel() { xdotool click --repeat 3 --delay 100 "$1" sleep 0.5; }

game_copy=$home/game
mkdir "$game_copy"
cp "$build/kerbside" "$game_copy/"
# Some of the built assets are links to the sources, which the change below must not reach.
cp -rL "$build/assets" "$game_copy/"
sed -i 's|^scenes: \[|scenes: [workshop/Toolkit, |' "$game_copy/assets/data/project.yaml"

start_display
"$game_copy/kerbside" 2>"$home/terminal" &
game=$!

await "The shelf did not show." eval 'is_cream $first_card || { click $scrolling_tab && false; }'
xdotool mousemove 640 380
await "The shelf did not settle." settled
at_top=$(region $shelf)

turn_wheel 4
await "The shelf did not settle above its top." settled
[ "$(region $shelf)" = "$at_top" ] || fail "The wheel moved the shelf past its top."

turn_wheel 5
await "The shelf did not settle after the wheel." settled
[ "$(region $shelf)" != "$at_top" ] || fail "The wheel did not scroll the shelf."

turn_wheel 4
await "The shelf did not settle on its way back." settled
[ "$(region $shelf)" = "$at_top" ] || fail "The wheel did not bring the shelf back to its top."

quit_game
