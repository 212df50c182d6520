#!/usr/bin/env bash
# Draws the program's icon into assets/pictures/ with ImageMagick (Debian's
# imagemagick and fonts-dejavu-core):
#   vocablix.ico   program, tray and setup program icon: 32-bit pictures (with
#                  alpha) of 16, 20, 24, 32, 40, 48, 64 and 256 pixels, the
#                  sizes Windows asks for at 100% to 200% scaling; the 256 one
#                  stored as PNG, the others as bitmaps (tools/assets/png-to-ico.py)
#   vocablix-N.png the same icon for the desktop menu, N x N pixels for the
#                  usual freedesktop sizes (16 to 256)
# Every size is drawn at its own size, none scaled from another.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=assets/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bold=DejaVu-Sans-Bold
blue='#1f5fa8'
orange='#f28c28'

# A blue page with a white V and an orange corner, designed on a 32x32 grid.
# draw_icon SIZE FILE draws it at SIZE x SIZE with every coordinate scaled
# (pixel centres kept), so no size is a blurred copy of another.
draw_icon() {
  local size=$1 file=$2
  at() { awk -v s="$size" -v list="$*" 'BEGIN {
    n = split(list, v, " "); out = ""
    for (i = 1; i <= n; i++) out = out (i > 1 ? (i % 2 ? " " : ",") : "") ((v[i] + 0.5) * s / 32 - 0.5)
    print out }'; }
  scaled() { awk -v s="$size" -v x="$1" 'BEGIN { print x * s / 32 }'; }
  convert -size "${size}x${size}" xc:none \
    -fill "$blue" -draw "roundrectangle $(at 1 1 30 30) $(scaled 6),$(scaled 6)" \
    -fill "$orange" -draw "polygon $(at 20 1 30 1 30 11)" \
    -fill white -font "$bold" -pointsize "$(scaled 24)" -gravity center -annotate "+0+$(scaled 1)" 'V' "$file"
}

pictures=()
for size in 16 20 24 32 40 48 64 256; do  # for Windows
  draw_icon "$size" "$work/ico-$size.png"
  pictures+=("$work/ico-$size.png")
done
python3 tools/assets/png-to-ico.py "$out/vocablix.ico" "${pictures[@]}"

for size in 16 22 24 32 48 64 128 256; do  # for the desktop menu
  draw_icon "$size" "$work/icon-$size.png"
  convert "$work/icon-$size.png" -strip -define png:exclude-chunk=date,time "$out/vocablix-$size.png"
done
