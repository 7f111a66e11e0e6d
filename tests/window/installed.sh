#!/usr/bin/env bash
# An installed game needs neither the sources nor the build, and runs wherever it is moved to.
set -euo pipefail

build=$1
source "$(dirname "$0")/common.bash"

cmake --install "$build" --prefix "$home/first" >/dev/null
prefix="$home/moved here"
mv "$home/first" "$prefix"
[ -z "$(find "$prefix/lib" -type l)" ] || fail "It is linked to files outside."
diff -r --exclude='.*' "$build/assets/" "$prefix/lib/kerbside/assets" || fail "Assets are missing."

start_display
cd /
"$prefix/bin/kerbside" 2>"$home/terminal" &
game=$!
await "The settings did not open." open_settings
quit_game
