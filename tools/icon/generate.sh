#!/usr/bin/env bash
# Renders the game's icon from nokthar.svg into content/icons at the sizes the desktop asks for
# (ImageMagick). The 256 px one is also the window's icon.
set -euo pipefail
cd "$(dirname "$0")"
out=../../content/icons
mkdir -p "$out"
cp nokthar.svg "$out/nokthar.svg"
for size in 48 128 256; do
  name="nokthar-${size}.png"
  [[ $size == 256 ]] && name="nokthar.png"
  convert -background none -density 384 nokthar.svg -resize "${size}x${size}" -strip "PNG32:$out/$name"
done
