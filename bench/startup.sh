#!/bin/bash
# Whole-process start-up under a private Xvfb, each figure beside its reference
# in the same run, the two taken in turn so the machine's load falls on both:
#   splash       exec -> the splash window mapped, beside a bare Qt 6 window
#   first start  exec on a fresh HOME (no glide speed stored) -> the first
#                puzzle: "Start" is pressed as the splash maps, the speed is
#                measured and stored, the board drawn. With an OTHER program
#                (an older build) the two are timed in turn.
# Usage: bench/startup.sh [runs] [program] [bare window] [other program]
#        (FIRST_START=0 in the environment times the splash alone)
# Needs Xvfb, xev and xdotool. Waits block on X events and on the settings
# folder (inotifywait when present, else a 10 ms sleep): nothing spins.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
runs=${1:-7}
program=$(realpath "${2:-build/brennolix}")
bare=$(realpath "${3:-build/bench/bare_window}")
other=${4:-}
[ -n "$other" ] && other=$(realpath "$other")

work=$(mktemp -d)
XSESSION_CLEANUP=$work
xsession_start
xsession_watch

# A HOME whose settings hold a glide speed, so no calibration runs.
mkdir -p "$work/home/.config/Brennolix" "$work/cwd"
printf '[Startup]\nspeed=0.01\n' >"$work/home/.config/Brennolix/Brennolix.ini"

# Runs $1 in folder $2 with HOME $3 until its first window maps; sets MS.
time_to_map() {
    local bin=$1 dir=$2 home=$3 t0
    t0=$EPOCHREALTIME
    (cd "$dir" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" exec "$bin") \
        >/dev/null 2>&1 &
    LAST_PID=$!
    xsession_next_map 30 || { echo "no window from $bin" >&2; return 1; }
    MS=$(ms_between "$t0" "$MAPPED_AT")
}

stop_last() {
    kill "$LAST_PID" 2>/dev/null
    wait "$LAST_PID" 2>/dev/null
    # The window going away is not the next run's map.
    while read -r -t 0.2 _ <&3; do :; done
}

# Blocks until the settings file holds a speed.
wait_for_speed() {
    local ini=$1/.config/Brennolix/Brennolix.ini
    if command -v inotifywait >/dev/null; then
        while ! grep -qs '^speed=' "$ini"; do
            inotifywait -qq -t 1 -e close_write,moved_to,create "$(dirname "$ini")" 2>/dev/null
        done
    else
        while ! grep -qs '^speed=' "$ini"; do sleep 0.01; done
    fi
}

# One first start of $1 on a fresh HOME; sets TOTAL, FROM_START (ms) and SPEED.
first_start() {
    local bin=$1 home=$work/fresh t0 clicked done
    rm -rf "$home" "$work/fresh-cwd"
    mkdir -p "$home/.config/Brennolix" "$work/fresh-cwd"
    t0=$EPOCHREALTIME
    (cd "$work/fresh-cwd" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        exec "$bin") >/dev/null 2>&1 &
    LAST_PID=$!
    xsession_next_map 30 || { echo "no window from $bin" >&2; return 1; }
    clicked=$EPOCHREALTIME
    xdotool mousemove --window "$MAPPED_WINDOW" 80 290 click 1
    wait_for_speed "$home"
    done=$EPOCHREALTIME
    TOTAL=$(ms_between "$t0" "$done") FROM_START=$(ms_between "$clicked" "$done")
    SPEED=$(sed -n 's/^speed=//p' "$home/.config/Brennolix/Brennolix.ini")
}

echo "display $DISPLAY, $runs runs each, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
# A map missed by the watcher: stop that run, listen afresh and run it again.
retry() {
    kill "$LAST_PID" 2>/dev/null
    wait "$LAST_PID" 2>/dev/null
    xsession_watch
    "$@"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# "min / median / max" of the numbers given.
spread() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
splash=() barewin=() ratios=() osplash=() oratios=()
for ((i = 0; i < runs; i++)); do
    time_to_map "$program" "$work/cwd" "$work/home" || retry time_to_map "$program" "$work/cwd" "$work/home" || exit 1
    a=$MS
    stop_last
    time_to_map "$bare" "$work/cwd" "$work/home" || retry time_to_map "$bare" "$work/cwd" "$work/home" || exit 1
    b=$MS
    stop_last
    splash+=("$a") barewin+=("$b") ratios+=("$(ratio "$a" "$b")")
    line="run $i: splash mapped $a ms, bare window $b ms"
    if [ -n "$other" ]; then
        time_to_map "$other" "$work/cwd" "$work/home" || retry time_to_map "$other" "$work/cwd" "$work/home" || exit 1
        osplash+=("$MS") oratios+=("$(ratio "$MS" "$b")")
        stop_last
        line="$line, other program's splash $MS ms"
    fi
    echo "$line"
done
echo "splash mapped: median $(median "${splash[@]}") ms; bare Qt 6 window: median $(median "${barewin[@]}") ms;" \
    "ratio of medians $(ratio "$(median "${splash[@]}")" "$(median "${barewin[@]}")"), median of pair ratios $(median "${ratios[@]}")"
echo "pair ratios min / median / max: $(spread "${ratios[@]}")"
[ -n "$other" ] &&
    echo "other program's splash: median $(median "${osplash[@]}") ms; ratio of medians" \
        "$(ratio "$(median "${osplash[@]}")" "$(median "${barewin[@]}")"), median of pair ratios $(median "${oratios[@]}")" &&
    echo "other program's pair ratios min / median / max: $(spread "${oratios[@]}")"

[ "${FIRST_START:-1}" = 0 ] && exit 0
firsts=() starts=() others=() otherstarts=()
for ((i = 0; i < runs; i++)); do
    first_start "$program" || retry first_start "$program" || exit 1
    stop_last
    firsts+=("$TOTAL") starts+=("$FROM_START")
    line="run $i: first start $TOTAL ms (Start to puzzle $FROM_START ms, speed $SPEED)"
    if [ -n "$other" ]; then
        first_start "$other" || retry first_start "$other" || exit 1
        stop_last
        others+=("$TOTAL") otherstarts+=("$FROM_START")
        line="$line; other: $TOTAL ms (Start to puzzle $FROM_START ms, speed $SPEED)"
    fi
    echo "$line"
done
echo "first start to first puzzle: median $(median "${firsts[@]}") ms (Start to puzzle $(median "${starts[@]}") ms)"
[ -n "$other" ] &&
    echo "other program: median $(median "${others[@]}") ms (Start to puzzle $(median "${otherstarts[@]}") ms)"
exit 0
