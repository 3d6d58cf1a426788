#!/bin/sh
# Validates what the install puts into the desktop's menus and software centres:
# the AppStream metainfo (as built, and with public addresses filled in), the
# desktop entry (one main category, so the menu shows it once) and the manual page.
set -eu
src=$1 build=$2 id=$3
for tool in appstreamcli desktop-file-validate groff; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is missing (scripts/install-deps.sh --tests installs it)"
        exit 77
    fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== metainfo as built"
appstreamcli validate --no-net --explain "$build/$id.metainfo.xml"
grep -q '<developer_name>' "$build/$id.metainfo.xml"
echo "== metainfo with a homepage and a screenshot"
cmake -DOUT="$tmp/$id.metainfo.xml" -DID="$id" -DHOMEPAGE=https://example.org/brennolix \
    -DSCREENSHOT=https://example.org/brennolix/docs/screenshot.png -P "$src/cmake/MetaInfo.cmake"
grep -q '<screenshot type="default">' "$tmp/$id.metainfo.xml"
appstreamcli validate --no-net --explain "$tmp/$id.metainfo.xml"

echo "== desktop entry"
desktop="$src/assets/brennolix.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "$out"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$build/$id.metainfo.xml"
mains=0
for c in $(sed -n 's/^Categories=//p' "$desktop" | tr ';' ' '); do
    case $c in
    AudioVideo | Audio | Video | Development | Education | Game | Graphics | Network | Office | Science | Settings | System | Utility)
        mains=$((mains + 1)) ;;
    esac
done
[ "$mains" -eq 1 ] || { echo "the desktop entry names $mains main categories; the menu would show it $mains times"; exit 1; }

echo "== manual page"
warnings=$(groff -man -Tutf8 -ww -z "$src/assets/man/brennolix.6" 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS" FILES ENVIRONMENT; do
    grep -q "^\.SH $section\$" "$src/assets/man/brennolix.6" || { echo "the manual page has no $section"; exit 1; }
done
grep -q -- '^\.B \\-\\-author$' "$src/assets/man/brennolix.6" || { echo "the manual page does not explain --author"; exit 1; }
echo "metadata ok"
