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
    describe_game
    exit 1
}

# Whether the game still runs: its threads by name, state and where they wait, and the hundredths
# of a second of processor time that they used, then again a second later.
describe_game() {
    [[ -n ${game:-} && -d /proc/$game ]] || { echo "The game is not running." >&2; return 0; }
    local task fields total threads round
    for round in 1 2; do
        total=0 threads=""
        for task in /proc/"$game"/task/*; do
            read -ra fields < <(sed 's/.*) //' "$task/stat" 2>/dev/null) || continue
            total=$((total + fields[11] + fields[12]))
            threads+="$(sed 's/-*[0-9]*$//' "$task/comm") ${fields[0]} in $(<"$task/wchan")"$'\n'
        done
        sort <<<"${threads%$'\n'}" | uniq -c >&2
        echo "Processor time so far: $total" >&2
        ((round == 2)) || { echo "A second later:" >&2; sleep 1; }
    done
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
