#!/bin/bash
# CPU of the whole program while it waits, under a private Xvfb: idle with a
# puzzle showing, and during "Finish for me..." at a slow glide speed, where
# nearly all the time goes to waits between glide frames. With an OTHER
# program (an older build) the two are measured in turn in the same run.
# The puzzle is the first of a collection with a long line (Sicil3: nine moves).
# Usage: bench/waitcpu.sh [runs] [program] [other program] [speed]
# Needs Xvfb, xev and xdotool. CPU is read from /proc/PID/stat (100 ticks/s).
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
runs=${1:-5}
program=$(realpath "${2:-build/brennolix}")
other=${3:-}
[ -n "$other" ] && other=$(realpath "$other")
speed=${4:-0.01}
collection=$(realpath "$here/../assets/collections/Sicil3.txt")

work=$(mktemp -d)
XSESSION_CLEANUP=$work
xsession_start
xsession_watch
mkdir -p "$work/home/.config/Brennolix"
printf '[Startup]\nspeed=%s\nsound=Sound is off\n' "$speed" >"$work/home/.config/Brennolix/Brennolix.ini"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Percent of one core used by $1 over $2 seconds from now.
cpu_over() {
    local a b t0 t1
    a=$(ticks "$1") t0=$EPOCHREALTIME
    sleep "$2"
    b=$(ticks "$1") t1=$EPOCHREALTIME
    awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f", (b - a) / (t1 - t0) }'
}

# Starts $1 on a copy of the collection, presses Start, waits for the main
# window; then measures 2 s of idle and the first 0.5 s of "Finish for me..." (which
# lasts about 0.7 s at speed 0.01).
measure() {
    local bin=$1 pid main
    rm -rf "$work/cwd" && mkdir -p "$work/cwd" && cp "$collection" "$work/cwd/mates1.txt"
    (cd "$work/cwd" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" exec "$bin") >/dev/null 2>&1 &
    pid=$!
    xsession_next_map 30 || return 1
    xdotool mousemove --window "$MAPPED_WINDOW" 80 290 click 1
    xsession_next_map 30 || return 1
    main=$MAPPED_WINDOW
    sleep 1.5 # the first puzzle drawn, the window settled
    IDLE=$(cpu_over "$pid" 2)
    # The tall "Finish for me..." button between the board and the talk panel.
    xdotool mousemove --window "$main" 484 260 click 1
    sleep 0.05
    FINISH=$(cpu_over "$pid" 0.5)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    while read -r -t 0.2 _ <&3; do :; done
}

echo "display $DISPLAY, speed $speed, $runs runs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
idle=() finish=() oidle=() ofinish=()
for ((i = 0; i < runs; i++)); do
    measure "$program" || exit 1
    idle+=("$IDLE") finish+=("$FINISH")
    line="run $i: idle $IDLE%, during Finish $FINISH%"
    if [ -n "$other" ]; then
        measure "$other" || exit 1
        oidle+=("$IDLE") ofinish+=("$FINISH")
        line="$line; other program: idle $IDLE%, during Finish $FINISH%"
    fi
    echo "$line"
done
echo "CPU of one core: idle median $(median "${idle[@]}")%, during Finish median $(median "${finish[@]}")%"
[ -n "$other" ] &&
    echo "other program: idle median $(median "${oidle[@]}")%, during Finish median $(median "${ofinish[@]}")%"
exit 0
