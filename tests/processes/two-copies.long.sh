# Two copies of the game launched together on one home, again and again: one buys the limousine and
# the other an upgrade, and never may both purchases reach the save.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
log=$home/.local/state/kerbside/game.log

for copy in limousine upgrade; do
    price=$([[ $copy == limousine ]] && echo 1200 || echo 150)
    cat >"$home/$copy.play" <<PLAY
start
wait 1
pref UserData_money $((5000 - price))
pref bought_$copy 1
wait 2
PLAY
    other=$([[ $copy == limousine ]] && echo upgrade || echo limousine)
    cat >"$home/$copy-alone.play" <<PLAY
expect pref bought_$copy 1
expect not pref bought_$other
expect pref UserData_money $((5000 - price))
PLAY
done

launches=${LAUNCHES:-50}
for ((launch = 1; launch <= launches; launch++)); do
    rm -rf "$home/.local"
    "$build/playtest" --home "$home" "$home/limousine.play" >"$home/limousine.out" 2>&1 &
    first=$!
    "$build/playtest" --home "$home" "$home/upgrade.play" >"$home/upgrade.out" 2>&1 &
    second=$!
    wait $first $second
    # The log counts the tellings before the save is looked at, which adds its own lines.
    told=$(grep -c "already running in another window" "$log" || true)
    if ((told != 1)); then
        echo "Launch $launch: the copy that could not save told the player $told times." >&2
        exit 1
    fi
    for copy in limousine upgrade ""; do
        [[ -n $copy ]] || { echo "Launch $launch: the save holds neither purchase alone." >&2; exit 1; }
        "$build/playtest" --home "$home" "$home/$copy-alone.play" >/dev/null 2>&1 && break
    done
done
echo "$launches launches of two copies: one saved each time, and the other said it could not."
