#!/bin/sh
# The Debian package, the way a user gets it: built from a Release build with
# cpack, checked by lintian, installed into this machine with apt-get, started
# under Xvfb with a fresh HOME from an empty folder, and removed again.
# Needs root (it installs a package); skipped otherwise.
set -eu
src=$1 work=$2
skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*"
    exit 1
}
[ "$(id -u)" -eq 0 ] || skip "the round trip installs a package into this machine and needs root"
for tool in cmake cpack apt-get dpkg-deb dpkg-shlibdeps lintian Xvfb xdotool readelf strings flock; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (scripts/install-deps.sh --tests installs it)"
done
# Several checkouts on one machine: one round trip at a time.
exec 9>/var/lock/brennolix-deb-roundtrip.lock
flock -w 1500 9 || fail "another round trip held the lock too long"
if dpkg-query -W -f='${Status}' brennolix 2>/dev/null | grep -q "install ok installed"; then
    skip "a brennolix package is installed here already; remove it (apt-get remove brennolix) to run the round trip"
fi

tmp=$(mktemp -d)
xvfb="" app="" installed=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    if [ -n "$installed" ]; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge -o DPkg::Lock::Timeout=300 brennolix >"$tmp/remove.log" 2>&1 ||
            cat "$tmp/remove.log"
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

echo "== Release build and package in $work"
generator=""
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
# shellcheck disable=SC2086
cmake -S "$src" -B "$work" $generator -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DBRENNOLIX_TESTS=OFF -DBRENNOLIX_BENCHMARKS=OFF >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log"; fail "configure"; }
cmake --build "$work" >"$tmp/build.log" 2>&1 || { tail -40 "$tmp/build.log"; fail "build"; }
rm -f "$work"/brennolix_*.deb
(cd "$work" && cpack -G DEB) >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/brennolix_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 libc6 fonts-dejavu-core libqt6svg6; do
    echo "$depends" | grep -q "$need" || fail "Depends lacks $need"
done
dpkg-deb -c "$deb" >"$tmp/contents"
for path in ./usr/games/brennolix ./usr/share/brennolix/laser.wav ./usr/share/brennolix/sound8.wav \
    ./usr/share/brennolix/collections/mates1.txt ./usr/share/brennolix/help/feedback.html \
    ./usr/share/applications/brennolix.desktop ./usr/share/icons/hicolor/48x48/apps/brennolix.png \
    ./usr/share/man/man6/brennolix.6.gz ./usr/share/doc/brennolix/README.md ./usr/share/doc/brennolix/LICENSE \
    ./usr/share/doc/brennolix/copyright ./usr/share/doc/brennolix/changelog.gz; do
    grep -q " $path\$" "$tmp/contents" || fail "the package lacks $path"
done
grep -q ' ./usr/share/metainfo/.*\.metainfo\.xml$' "$tmp/contents" || fail "the package lacks its metainfo"

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian reports errors"; }
cat "$tmp/lintian.log"
# The sound module's private folder is no library folder of the system: no ldconfig, no maintainer scripts.
grep -q maintscript-calls-ldconfig "$tmp/lintian.log" && fail "the package calls ldconfig"
dpkg-deb -I "$deb" | grep -q -e ' postinst' -e ' postrm' && fail "the package has maintainer scripts"

echo "== apt-get install"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" \
    >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "apt-get install"; }
binary=/usr/games/brennolix
[ -x "$binary" ] || fail "$binary is not there"
echo "installed binary: $(stat -c %s "$binary") bytes"
readelf -S -W "$binary" | grep -q -e '\.symtab' -e '\.debug_' && fail "$binary is not stripped"
strings -a "$binary" | grep -F -e "$src" -e "$work" && fail "$binary holds a path of the build machine"

echo "== first start under Xvfb, fresh HOME, empty folder"
home="$tmp/home" here="$tmp/here"
mkdir -p "$home" "$here"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
i=0
until [ -s "$tmp/display" ]; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "Xvfb did not start"
    sleep 0.1
done
display=":$(cat "$tmp/display")"
(cd "$here" && exec env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 DISPLAY="$display" "$binary") \
    >"$tmp/app.log" 2>&1 &
app=$!
# Finds a visible top-level window of the program at least min pixels wide and prints its geometry.
window() {
    for id in $(DISPLAY=$display xdotool search --onlyvisible --name '^Brennolix$' 2>/dev/null); do
        eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" -ge "$1" ]; then
            echo "$WINDOW $X $Y $WIDTH $HEIGHT"
            return 0
        fi
    done
    return 1
}
wait_for() {
    i=0
    until window "$1" >"$tmp/window"; do
        i=$((i + 1))
        [ $i -le 300 ] || { cat "$tmp/app.log"; fail "no $2 after 30 s"; }
        kill -0 "$app" 2>/dev/null || { cat "$tmp/app.log"; fail "the program ended before its $2 showed"; }
        sleep 0.1
    done
    read -r WIN X Y WIDTH HEIGHT <"$tmp/window"
}
wait_for 300 "start window"
# "&Start", at its place on the start window.
DISPLAY=$display xdotool mousemove --window "$WIN" 84 300 click 1
wait_for 700 "main window"
echo "main window: ${WIDTH}x$HEIGHT at $X,$Y"
[ $((X - (1280 - WIDTH) / 2)) -le 1 ] && [ $(((1280 - WIDTH) / 2 - X)) -le 1 ] || fail "the main window is not centred across"
[ $((Y - (1024 - HEIGHT) / 2)) -le 1 ] && [ $(((1024 - HEIGHT) / 2 - Y)) -le 1 ] || fail "the main window is not centred down"

data="$home/.local/share/Brennolix"
shipped=$(ls /usr/share/brennolix/collections/*.txt | wc -l)
seeded=$(ls "$data"/*.txt 2>/dev/null | wc -l)
echo "seeded $seeded of $shipped collections into $data"
[ "$seeded" -eq "$shipped" ] && [ "$shipped" -ge 22 ] || fail "the data folder was not seeded"
cmp -s "$data/mates1.txt" /usr/share/brennolix/collections/mates1.txt || fail "mates1.txt differs from the shipped one"
[ -z "$(ls -A "$here")" ] || fail "the program wrote into the folder it was started from: $(ls -A "$here")"
kill "$app"
app=""

echo "== apt-get remove"
DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge -o DPkg::Lock::Timeout=300 brennolix \
    >"$tmp/remove.log" 2>&1 || { cat "$tmp/remove.log"; fail "apt-get remove"; }
installed=""
[ ! -e "$binary" ] && [ ! -e /usr/share/brennolix ] || fail "files are left after the removal"
echo "round trip ok"
