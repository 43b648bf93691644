#!/usr/bin/env bash
# check-deb-depends.sh DEB: fails, naming what is missing, unless the package's
# Depends names every Debian package that ships a library its program links
# (the program's NEEDED entries, looked up in this machine's dpkg database).
# A package built where dpkg-shlibdeps was missing depends on the fonts alone,
# installs cleanly and then cannot start; this stops it before anyone gets it.
set -euo pipefail
deb=$1
program=usr/bin/orvandel
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$scratch" "./$program"

# The package names Depends lists, alternatives included, without versions.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | awk '{ print $1 }' | sed 's/:.*//' | sort -u)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

mapfile -t needed < <(readelf -d "$scratch/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ ${#needed[@]} -gt 0 ] || { echo "$deb: /$program links no libraries; is it the program?" >&2; exit 1; }
missing=0
providers=()
for soname in "${needed[@]}"; do
  provider=$(dpkg-query -S "*/$multiarch/$soname" 2>/dev/null | sed -n '1s/[:,].*//p')
  if [ -z "$provider" ]; then
    echo "$deb: no installed Debian package ships $soname, which /$program links" >&2
    missing=1
  elif ! grep -qxF "$provider" <<<"$depends"; then
    echo "$deb: Depends lacks $provider, which ships $soname that /$program links" >&2
    missing=1
  else
    providers+=("$provider")
  fi
done
if [ $missing -ne 0 ]; then
  echo "$deb: Depends is '$(dpkg-deb -f "$deb" Depends)'; not shipping a package that cannot start" >&2
  exit 1
fi
echo "Depends names the packages of all ${#needed[@]} libraries /$program links: $(printf '%s\n' "${providers[@]}" | sort -u | tr '\n' ' ')" >&2
