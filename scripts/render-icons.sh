#!/usr/bin/env bash
# Renders the application icon resources/icons/voltsmith.svg to the PNG sizes of
# the hicolor icon theme: resources/icons/hicolor/<size>x<size>/apps/voltsmith.png.
# The PNGs are committed, so building and installing need no SVG renderer; run
# this after changing the SVG and commit what it writes.
#
# Usage (from anywhere in the repository):
#   scripts/render-icons.sh           write the PNGs
#   scripts/render-icons.sh --check   render into a scratch folder and compare with
#                                     the committed PNGs byte for byte; exit 1 when
#                                     one is missing or differs
#
# Needs rsvg-convert (Debian package librsvg2-bin); RSVG_CONVERT overrides the
# program. ImageMagick's own SVG reader is no substitute: it gets the gradient fills
# of the icon wrong (a black tile, a hollow diode).
set -euo pipefail

sizes=(16 22 24 32 48 64 128 256)

root="$(cd "$(dirname "$0")/.." && pwd)"
source_svg="$root/resources/icons/voltsmith.svg"
theme_dir="$root/resources/icons/hicolor"

check=false
case "${1:-}" in
"") ;;
--check) check=true ;;
-h | --help)
    sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
    exit 0
    ;;
*)
    echo "render-icons.sh: unknown argument: $1 (try --help)" >&2
    exit 2
    ;;
esac

rsvg="${RSVG_CONVERT:-rsvg-convert}"
if ! command -v "$rsvg" >/dev/null 2>&1; then
    echo "render-icons.sh: needs $rsvg (apt-get install librsvg2-bin)" >&2
    exit 2
fi
render() { # SIZE OUTPUT
    "$rsvg" --width "$1" --height "$1" --format png --output "$2" "$source_svg"
}

if ! $check; then
    for size in "${sizes[@]}"; do
        folder="$theme_dir/${size}x${size}/apps"
        mkdir -p "$folder"
        render "$size" "$folder/voltsmith.png"
        echo "wrote ${folder#"$root"/}/voltsmith.png"
    done
    exit 0
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for size in "${sizes[@]}"; do
    committed="$theme_dir/${size}x${size}/apps/voltsmith.png"
    render "$size" "$scratch/$size.png"
    if [ ! -f "$committed" ]; then
        echo "missing: ${committed#"$root"/}" >&2
        status=1
    elif ! cmp -s "$scratch/$size.png" "$committed"; then
        echo "differs from voltsmith.svg: ${committed#"$root"/} (run scripts/render-icons.sh)" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "all ${#sizes[@]} icon sizes match voltsmith.svg"
exit "$status"
