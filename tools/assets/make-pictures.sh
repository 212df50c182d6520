#!/usr/bin/env bash
# Regenerates the program's pictures in assets/pictures/ with ImageMagick
# (Debian's imagemagick and fonts-dejavu-core):
#   vocablix.ico  program and tray icon, 32x32, 256 colours
#   vocablix-N.png the same icon for the desktop menu, N x N pixels for the usual
#                  freedesktop sizes (16 to 256), each drawn at its own size
#   banner.gif    main window banner, GIF89a 350x50, 12 frames of 3 s, looping
#   logo.gif      product logo, 250x50
#   maker.gif     maker's logo, 100x92, interlaced
set -euo pipefail
cd "$(dirname "$0")/../.."
out=assets/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bold=DejaVu-Sans-Bold
regular=DejaVu-Sans
blue='#1f5fa8'
orange='#f28c28'

# Icon: a blue page with a white V and an orange corner, designed on a 32x32
# grid. draw_icon SIZE FILE draws it at SIZE x SIZE with every coordinate scaled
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
draw_icon 32 "$work/icon.png"
python3 tools/assets/png-to-ico.py "$work/icon.png" "$out/vocablix.ico"
for size in 16 22 24 32 48 64 128 256; do  # for the desktop menu
  draw_icon "$size" "$work/icon-$size.png"
  convert "$work/icon-$size.png" -strip -define png:exclude-chunk=date,time "$out/vocablix-$size.png"
done

# Banner: the name on the left; on the right, one word and its translation a frame.
words=("house|casa" "walked|andar · Participio" "quickly|rápidamente" "children|niños"
       "book|libro" "went|ir · pretérito" "cities|ciudades" "dictionary|diccionario"
       "running|correr · Gerundio" "friend|amigo" "better|mejor" "world|mundo")
frames=()
for i in "${!words[@]}"; do
  english=${words[$i]%%|*}
  spanish=${words[$i]#*|}
  convert -size 350x50 gradient:'#ffffff-#e4ecf7' \
    -fill "$blue" -draw 'roundrectangle 6,8 40,42 6,6' -fill white -font "$bold" -pointsize 26 -annotate +12+36 'V' \
    -fill "$blue" -font "$bold" -pointsize 20 -annotate +48+32 'Vocablix' \
    -fill '#d0d8e4' -draw 'line 150,10 150,40' \
    -fill '#202020' -font "$bold" -pointsize 14 -annotate +162+22 "$english" \
    -fill "$orange" -font "$regular" -pointsize 13 -annotate +162+41 "$spanish" \
    "$work/frame$i.png"
  frames+=("$work/frame$i.png")
done
convert "${frames[@]}" -append +dither -colors 256 -unique-colors "$work/palette.gif"
# Frames 2 to 12 redraw only the word area, over the previous picture.
parts=("${frames[0]}")
for frame in "${frames[@]:1}"; do parts+=("(" "$frame" -crop 190x42+156+4 ")"); done
convert -dispose None -delay 300 -loop 0 "${parts[@]}" +dither -remap "$work/palette.gif" "$out/banner.gif"

# Product logo.
convert -size 250x50 gradient:'#ffffff-#e4ecf7' \
  -fill "$blue" -draw 'roundrectangle 4,5 44,45 8,8' -fill "$orange" -draw 'polygon 32,5 44,5 44,17' \
  -fill white -font "$bold" -pointsize 30 -annotate +11+38 'V' \
  -fill "$blue" -font "$bold" -pointsize 24 -annotate +54+28 'Vocablix' \
  -fill '#505050' -font "$regular" -pointsize 10 -annotate +55+43 'diccionario inglés - español' \
  +dither -treedepth 8 -colors 256 "$out/logo.gif"  # the full depth keeps over 128 colours: a 256-entry palette

# Maker's logo: an open book under the team's name.
convert -size 100x92 xc:white \
  -fill "$blue" -draw 'polygon 14,30 48,36 48,72 14,66' -draw 'polygon 86,30 52,36 52,72 86,66' \
  -fill white -draw 'line 20,42 42,46' -draw 'line 20,50 42,54' -draw 'line 58,46 80,42' -draw 'line 58,54 80,50' \
  -fill "$orange" -draw 'rectangle 48,36 52,74' \
  -fill "$blue" -font "$bold" -pointsize 13 -gravity north -annotate +0+8 'Vocablix' \
  -fill '#505050' -font "$regular" -pointsize 9 -gravity south -annotate +0+6 'equipo' \
  +dither -colors 256 -interlace GIF "$out/maker.gif"
