#!/usr/bin/env bash
# Regenerates the program's pictures in assets/pictures/ with ImageMagick
# (Debian's imagemagick and fonts-dejavu-core):
#   vocablix.ico, vocablix-N.png  the icon, by tools/assets/make-icon.sh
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

bash tools/assets/make-icon.sh  # vocablix.ico and vocablix-N.png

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
