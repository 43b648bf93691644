#!/usr/bin/env bash
# Renders the window icon's PNG sizes from app/icons/orvandel.svg, and from them
# the raw RGBA pixels the Qt program embeds and loads (the sizes up to 64), so
# its start-up loads no SVG library, image decoder or format plugin. The SVG and
# every PNG size are installed for the desktop.
set -euo pipefail
cd "$(dirname "$0")/../app/icons"
for size in 16 32 48 64 128 256; do
  convert -background none -density 300 orvandel.svg -resize "${size}x${size}" "orvandel-$size.png"
  # The same pixels in about 12 % fewer bytes (the page's first visit downloads
  # two of them), where Debian's zopfli is installed.
  if command -v zopflipng >/dev/null; then zopflipng -m -y "orvandel-$size.png" "orvandel-$size.png" >/dev/null; fi
done
# The sizes the Qt program embeds, also as raw RGBA pixels: turning them into
# the window icon then takes no image decoder at start-up.
for size in 16 32 48 64; do
  convert "orvandel-$size.png" -depth 8 "rgba:orvandel-$size.rgba"
done
# The Windows program's icon, from the same PNGs.
convert orvandel-16.png orvandel-32.png orvandel-48.png orvandel-64.png ../win32/orvandel.ico
