# Helpers shared by the whole-process measurements (sourced by bash scripts).
# A private Xvfb on a display it picks itself, and waits that block on X events
# (xev) instead of asking the server over and over, so the measuring side takes
# no core away from the program measured. Needs Xvfb, xev and xdotool.

# Starts Xvfb on a free display and exports DISPLAY; stops it on exit.
xsession_start() {
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$fdfile" >/dev/null 2>&1 &
    XSESSION_XVFB=$!
    local n=0
    while [ ! -s "$fdfile" ] && [ $n -lt 100 ]; do sleep 0.05; n=$((n + 1)); done
    [ -s "$fdfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -1 "$fdfile")"
    rm -f "$fdfile"
    trap 'xsession_stop' EXIT
}

xsession_stop() {
    [ -n "${XSESSION_WATCH:-}" ] && kill "$XSESSION_WATCH" 2>/dev/null
    [ -n "${XSESSION_XVFB:-}" ] && kill "$XSESSION_XVFB" 2>/dev/null
    [ -n "${XSESSION_FIFO:-}" ] && rm -f "$XSESSION_FIFO"
    [ -n "${XSESSION_CLEANUP:-}" ] && rm -rf "$XSESSION_CLEANUP"
    return 0
}

# Starts listening for windows being mapped on the root window (fd 3 reads them).
xsession_watch() {
    xsession_unwatch
    XSESSION_FIFO=$(mktemp -u)
    mkfifo "$XSESSION_FIFO"
    stdbuf -oL xev -root -event substructure >"$XSESSION_FIFO" 2>/dev/null &
    XSESSION_WATCH=$!
    exec 3<"$XSESSION_FIFO"
    # xev has selected its events once it prints; a root property change makes it print.
    xdotool set_desktop_viewport 0 0 >/dev/null 2>&1 || true
    sleep 0.3
    while read -r -t 0.05 _ <&3; do :; done
}

xsession_unwatch() {
    if [ -n "${XSESSION_WATCH:-}" ]; then
        kill "$XSESSION_WATCH" 2>/dev/null
        wait "$XSESSION_WATCH" 2>/dev/null
        exec 3<&-
        rm -f "$XSESSION_FIFO"
        XSESSION_WATCH=""
    fi
}

# Blocks until the next top-level window is mapped (or `timeout` seconds pass);
# sets MAPPED_AT (seconds, from EPOCHREALTIME) and MAPPED_WINDOW (its id).
xsession_next_map() {
    local timeout=${1:-30} line
    MAPPED_AT="" MAPPED_WINDOW=""
    while read -r -t "$timeout" line <&3; do
        case $line in
        MapNotify*)
            MAPPED_AT=$EPOCHREALTIME
            read -r -t 1 line <&3 || return 1
            case $line in *"override YES"*) MAPPED_AT=""; continue ;; esac
            MAPPED_WINDOW=${line#*window }
            MAPPED_WINDOW=${MAPPED_WINDOW%%,*}
            return 0
            ;;
        esac
    done
    return 1
}

# Milliseconds between two EPOCHREALTIME stamps.
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }

# Median of the numbers given as arguments.
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
