#!/usr/bin/env bash
# The shipping commands on a machine where their package set left a tool out:
# each must stop with a non-zero status and name the tool, instead of going
# on to make a package without it. The tools are hidden by a PATH of links to
# everything else; apt-get and sudo there fail, so nothing gets installed.
# Then a .deb made as CPack makes it without dpkg-shlibdeps (Depends: the
# fonts alone) must be refused by the package check, naming the Qt packages.
# Usage: shipping_fails_loudly.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A folder of links to every command on PATH (the first of a name wins, as on
# PATH), with apt-get and sudo that refuse; each case takes one tool out.
path=$scratch/path
mkdir "$path"
for d in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
  [ -d "$d" ] && find "$d" -mindepth 1 -maxdepth 1 ! -xtype d -exec cp -snt "$path" {} +
done
for f in apt-get sudo; do
  rm -f "$path/$f"
  printf '#!/bin/sh\necho "%s must not run here: $*" >&2\nexit 100\n' "$f" >"$path/$f"
  chmod +x "$path/$f"
done

# command|tool it needs
cases=(
  "package.sh|file"
  "package.sh|dpkg-shlibdeps"
  "build-windows.sh|x86_64-w64-mingw32-g++-posix"
  "build-windows.sh|wixl"
)
for c in "${cases[@]}"; do
  script=${c%%|*} tool=${c#*|} rc=0
  hidden=$(readlink "$path/$tool")
  rm "$path/$tool"
  PATH=$path timeout 120 bash "$source_dir/scripts/$script" >"$scratch/out" 2>&1 || rc=$?
  ln -s "$hidden" "$path/$tool"
  if [ $rc -eq 0 ]; then
    fail "$script without $tool exited 0"
  elif ! grep -q "'$tool' not found" "$scratch/out"; then
    fail "$script without $tool exited $rc without naming it:"
    tail -5 "$scratch/out"
  else
    echo "$script without $tool: exit $rc, \"$(grep "'$tool' not found" "$scratch/out")\""
  fi
done

# The package as CPack makes it when dpkg-shlibdeps is missing.
(cd "$build" && cpack -G DEB -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/cpack/*.deb)
echo "Depends without dpkg-shlibdeps: $(dpkg-deb -f "$deb" Depends)"
rc=0
bash "$source_dir/scripts/check-deb-depends.sh" "$deb" >"$scratch/out" 2>&1 || rc=$?
[ $rc -ne 0 ] || fail "check-deb-depends.sh accepted a package that depends on the fonts alone"
for qt in libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -q "Depends lacks $qt," "$scratch/out" || fail "the refusal does not name $qt"
done
sed 's/^/  /' "$scratch/out"
exit $failed
