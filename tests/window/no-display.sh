#!/usr/bin/env bash
# Without a display the game says so and fails, rather than playing on unseen.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

output=$(env -i HOME="$home" timeout 20 "$1/kerbside" 2>&1)
status=$?
echo "$output"
[ $status = 1 ] && [[ $output == *"no display"* ]]
