# For scripts that play in a real window. They set $game to the process they start, and $server to
# the display's, both of which end with the script, as does the home folder made here.
home=$(mktemp -d)
trap 'kill ${game:-} ${server:-} 2>/dev/null; wait; rm -rf "$home"' EXIT
width=1280
height=720
# In pixels from the top left.
settings_button="828 648"
sound_switch="500 300"
close_button_rim="960 190"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_{DATA,STATE,CACHE}_HOME
export HOME=$home XDG_RUNTIME_DIR=$home

fail() {
    echo "$1" >&2
    cat "$home/terminal" >&2 || true
    exit 1
}

# Repeats a command until it succeeds.
await() {
    local problem=$1 deadline=$((SECONDS + 90))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$problem"
        sleep 0.2
    done
}

click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1 sleep 0.5; }

# Sets r, g and b from the screen's memory, which ends the file that the server keeps.
read_pixel() {
    local screen=$home/Xvfb_screen0
    local offset=$(($(stat -c %s "$screen") - 4 * (width * (height - $2) - $1)))
    read -r b g r < <(od -An -tu1 -j "$offset" -N 3 "$screen")
}

# A digest of a rectangle of the screen: left, top, width, height.
region() {
    local screen=$home/Xvfb_screen0 row
    local start=$(($(stat -c %s "$screen") - 4 * width * height))
    for ((row = $2; row < $2 + $4; row++)); do
        dd if="$screen" iflag=skip_bytes,count_bytes skip=$((start + 4 * (width * row + $1))) \
            count=$((4 * $3)) status=none
    done | md5sum
}

settings_are_open() { read_pixel $close_button_rim && ((r > 220 && g < 160 && b < 160)); }
switch_is_on() { read_pixel $sound_switch && ((r < 100 && g > 170 && b < 160)); }
not() { ! "$@"; }
open_settings() { settings_are_open || { click $settings_button && false; }; }

start_display() {
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -fbdir "$home" 3>"$home/display" 2>/dev/null &
    server=$!
    await "The X server did not start." test -s "$home/display"
    export DISPLAY=:$(<"$home/display")
}

quit_game() {
    kill "$game"
    wait "$game" || fail "It did not quit cleanly."
    if grep -q '^fault' "$home/terminal"; then fail "It logged a fault."; fi
}
