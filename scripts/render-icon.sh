#!/usr/bin/env bash
# Renders the window icon's PNG sizes from app/icons/orvandel.svg. The program
# loads the PNGs, which Qt reads natively, so start-up loads no SVG library or
# image-format plugin; the SVG itself is installed for the desktop.
set -euo pipefail
cd "$(dirname "$0")/../app/icons"
for size in 16 32 48 64; do
  convert -background none -density 300 orvandel.svg -resize "${size}x${size}" "orvandel-$size.png"
done
