#!/bin/sh
# Whole-process start-up time under Xvfb: from exec to the splash being mapped,
# and from the "Start" click to the main window being mapped with its board.
# Usage: bench/startup.sh [build/brennolix] [runs]   (needs Xvfb and xdotool)
set -eu
bin=${1:-build/brennolix}
runs=${2:-10}
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
work=$(mktemp -d)
Xvfb :71 -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:71
sleep 1
mkdir -p "$work/home/.config/Brennolix"
printf '[Startup]\nspeed=0.01\n' > "$work/home/.config/Brennolix/Brennolix.ini"
ms() { echo $(( $(date +%s%N) / 1000000 )); }
i=0
while [ $i -lt $runs ]; do
    t0=$(ms)
    cd "$work"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$bin" >/dev/null 2>&1 &
    pid=$!
    splash=""
    while [ -z "$splash" ]; do splash=$(xdotool search --onlyvisible --name '^Brennolix$' 2>/dev/null | head -1); done
    t1=$(ms)
    xdotool mousemove --window "$splash" 80 290 click 1
    t2=$(ms)
    # the main window has the same title; wait until a second, larger one shows
    until xdotool search --onlyvisible --name '^Brennolix$' getwindowgeometry %@ 2>/dev/null | grep -q 'Geometry: 766'; do :; done
    t3=$(ms)
    echo "run $i: splash $((t1 - t0)) ms, main window $((t3 - t2)) ms"
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    sleep 0.3
    i=$((i + 1))
done
