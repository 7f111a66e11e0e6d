#!/usr/bin/env bash
# The real program in a real window: it refuses to run without a display, and with one it reaches
# the title, where mouse clicks open the settings, switch the sound off and close them again.
set -euo pipefail

build=$1

source "$(dirname "$0")/common.bash"

if timeout 60 "$build/kerbside" 2>"$home/terminal"; then fail "It ran without a display."; fi
grep -qi display "$home/terminal" || fail "It did not say that there is no display."

start_display
"$build/kerbside" 2>"$home/terminal" &
game=$!

await "The settings did not open." open_settings
await "The sound switch is not on at first." switch_is_on
click $sound_switch
await "The sound switch did not move." not switch_is_on
click $close_button_rim
await "The settings did not close." not settings_are_open

quit_game

cat >"$home/check.play" <<'SCRIPT'
start Cover
expect pref hasStartUpBefore 1
expect pref Audio_EffectsVolume 0.0
SCRIPT
"$build/playtest" --home "$home" "$home/check.play"
