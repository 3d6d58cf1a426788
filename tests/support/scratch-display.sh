# Sourced by the test scripts that need an X server of their own.
# start_scratch_display FIRST LAST: starts Xvfb on the first free display
# numbered FIRST..LAST, exports DISPLAY, keeps the server's pid in $xvfb and
# waits until the server answers. Returns 1, having said why, when no display
# is free or the server does not come up.
start_scratch_display() {
    display=""
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
    done
    [ -n "$display" ] || { echo "no free display for Xvfb"; return 1; }
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY="$display"
    for i in $(seq 1 50); do
        xdotool getmouselocation >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on $display"
    return 1
}

# start_window_manager SECONDS: starts openbox on $DISPLAY, keeps its pid in $wm and
# waits until it has loaded its theme, the last thing it does before it manages
# windows: a window mapped earlier is taken over as an old one and never focused.
# Tries a second time when the first openbox does not come up; returns 1, with what
# openbox printed, when neither does.
start_window_manager() {
    wm_log=$(mktemp)
    for attempt in 1 2; do
        openbox >"$wm_log" 2>&1 &
        wm=$!
        started=$(date +%s)
        while [ $(($(date +%s) - started)) -lt "$1" ]; do
            if xprop -root _OB_THEME 2>/dev/null | grep -q '"'; then
                rm -f "$wm_log"
                return 0
            fi
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.1
        done
        echo "openbox did not come up within $1 s (try $attempt); it printed:"
        sed 's/^/  /' "$wm_log"
        kill "$wm" 2>/dev/null
        wait "$wm" 2>/dev/null
    done
    rm -f "$wm_log"
    return 1
}
