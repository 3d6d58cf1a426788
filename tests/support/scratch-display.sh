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
