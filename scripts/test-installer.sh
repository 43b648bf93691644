#!/usr/bin/env bash
# The Windows installer and the portable zip, tried as an administrator's
# deployment tool and a user meet them: built by scripts/build-windows.sh (the
# release and a newer version of the same sources), the MSI's tables read with
# msiinfo, then in a fresh Wine prefix on a private display everything goes
# through Wine's msiexec, silently (/qn): install, the installed program
# started and left by Exit, the Pipe Run shortcut opened and its window
# closed, a rebuild of the same version and a newer version
# installed over it, the older one refused over the newer, and uninstall.
# Files, shortcuts and registry are read afterwards from outside the installer.
# Exits non-zero on the first step that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh
started=$SECONDS
step() { echo "== installer: $* ($((SECONDS - started)) s)"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'stop_wine_session; rm -rf "$work"' EXIT

# Released installers carry this UpgradeCode; a build with another one would
# install beside them instead of replacing them.
upgrade_code='{7725C886-05D7-4D93-80AC-84B43011FF35}'
publisher='The Orvandel developers'

step "build: the release and a newer version"
# build_windows NAME [--version X.Y.Z]: the three paths build-windows.sh prints, into the array NAME.
build_windows() {
  local -n paths=$1
  bash scripts/build-windows.sh "${@:2}" >"$work/built" 2>"$work/build.log" ||
    { cat "$work/build.log"; fail "build-windows.sh ${*:2}"; }
  mapfile -t paths <"$work/built"
}
build_windows release
version=$(basename "${release[1]}" -x64.msi); version=${version#orvandel-}
newer=$(awk -F. -v OFS=. '{ $3 += 1; print }' <<<"$version")
build_windows update --version "$newer"
[ "${update[1]##*/}" = "orvandel-$newer-x64.msi" ] || fail "the newer build made ${update[1]}"
cmp -s "${release[0]}" "${update[0]}" && fail "the $version and $newer programs are the same file"
echo "release $version: ${release[1]}; newer $newer: ${update[1]}"

step "the portable zip"
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "${release[2]}")
[ "$(cd "$work/zip" && ls | tr '\n' ' ')" = "README.txt orvandel.exe " ] || fail "the zip holds: $(ls "$work/zip")"
cmp "$work/zip/orvandel.exe" "${release[0]}" || fail "the zip's orvandel.exe is not the built one"
grep -q "Orvandel $version for Windows" "$work/zip/README.txt" || fail "README.txt does not name version $version"

step "the MSI's tables (msiinfo)"
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v k="$2" '$1 == k { print $2 }'; }
msiinfo export "${release[1]}" Property | tr -d '\r' | grep -E '^(ProductName|ProductVersion|Manufacturer|UpgradeCode|ProductCode|ALLUSERS|ARP)'
msiinfo export "${release[1]}" Shortcut | tr -d '\r' | tail -n +4
for row in "ProductName=Orvandel" "ProductVersion=$version" "Manufacturer=$publisher" "UpgradeCode=$upgrade_code" \
  "ALLUSERS=1" "ARPNOMODIFY=1" "ARPNOREPAIR=1" "ARPPRODUCTICON=orvandel.ico"; do
  [ "$(property "${release[1]}" "${row%%=*}")" = "${row#*=}" ] || fail "Property ${row%%=*} is not '${row#*=}'"
done
for link in ARPHELPLINK ARPURLINFOABOUT ARPURLUPDATEINFO; do
  [ -z "$(property "${release[1]}" $link)" ] || fail "$link points somewhere we have no page"
done
[ "$(property "${update[1]}" UpgradeCode)" = "$upgrade_code" ] || fail "the newer MSI has another UpgradeCode"
[ "$(property "${update[1]}" ProductCode)" != "$(property "${release[1]}" ProductCode)" ] ||
  fail "the two builds share a ProductCode"
# Name, target, arguments, description and icon of the two Start-menu shortcuts.
shortcut_row() { # shortcut_row NAME ARGUMENTS
  msiinfo export "${release[1]}" Shortcut | tr -d '\r' | awk -F'\t' -v name="$1" -v arguments="$2" '
    $2 == "ProgramMenuFolder" && ($3 == name || $3 ~ "\\|" name "$") && $5 == "[INSTALLDIR]orvandel.exe" &&
    $6 == arguments && $7 != "" && $9 != "" { found = 1 }
    END { exit !found }'
}
shortcut_row Orvandel "" || fail "no Start-menu shortcut Orvandel to [INSTALLDIR]orvandel.exe with a description and icon"
shortcut_row "Pipe Run" --pipe-run ||
  fail "no Start-menu shortcut Pipe Run to [INSTALLDIR]orvandel.exe --pipe-run with a description and icon"

step "Wine prefix and display"
start_wine_session "$PWD/build/windows/installer/wineprefix"
installed="$WINEPREFIX/drive_c/Program Files/Orvandel"
# Windows puts a per-machine install's shortcut in the common Programs folder;
# Wine's msi (8.0) resolves ProgramMenuFolder to the user's one even so.
settings='HKCU\Software\Orvandel\Settings'

run_msiexec() { # run_msiexec ACTION MSI LOGNAME: silent, with a verbose log; prints its exit status
  local rc=0
  timeout 180 wine msiexec "$1" "$(winepath -w "$2")" /qn /l*v "$(winepath -w "$work/$3.log")" >/dev/null 2>&1 || rc=$?
  echo "$rc"
}
# One line per Uninstall entry named Orvandel: key|DisplayVersion|Publisher|DisplayIcon|NoModify|NoRepair|InstallLocation
entries() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' | awk '
    function flush() { if (v["DisplayName"] == "Orvandel") print key "|" v["DisplayVersion"] "|" v["Publisher"] "|" \
      v["DisplayIcon"] "|" v["NoModify"] "|" v["NoRepair"] "|" v["InstallLocation"]; delete v }
    /^HKEY_/ { flush(); key = $0; next }
    match($0, /^    [^ ]+    REG_[A-Z_]+    /) { split(substr($0, 5), f, /    /); v[f[1]] = substr($0, RLENGTH + 1) }
    END { flush() }'
}
settings_now() { wine reg query "$settings" 2>/dev/null | tr -d '\r' | grep -E '^    (Top|Left) ' | sort; }
shortcut_now() { # shortcut_now [NAME]: the shortcut NAME.lnk (Orvandel.lnk) in a Start-menu Programs folder
  local s programs='Microsoft/Windows/Start Menu/Programs' name=${1:-Orvandel}
  for s in "$WINEPREFIX/drive_c/ProgramData/$programs/$name.lnk" "$WINEPREFIX"/drive_c/users/*/"AppData/Roaming/$programs/$name.lnk"; do
    [ -f "$s" ] && echo "$s"
  done
  return 0
}

step "install $version silently"
rc=$(run_msiexec /i "${release[1]}" install)
[ "$rc" = 0 ] || fail "msiexec /i exited with $rc; see the log below"$'\n'"$(tr -d '\r' <"$work/install.log" | tail -20)"
cmp "$installed/orvandel.exe" "${release[0]}" || fail "Program Files\\Orvandel\\orvandel.exe is not the $version program"
mapfile -t entry < <(entries)
printf 'Uninstall entry: %s\n' "${entry[@]}"
[ ${#entry[@]} -eq 1 ] || fail "${#entry[@]} Uninstall entries named Orvandel"
IFS='|' read -r key display_version entry_publisher icon no_modify no_repair location <<<"${entry[0]}"
[ "$display_version|$entry_publisher|$no_modify|$no_repair" = "$version|$publisher|0x1|0x1" ] ||
  fail "DisplayVersion, Publisher, NoModify, NoRepair are '$display_version|$entry_publisher|$no_modify|$no_repair'"
[ "$icon" = 'C:\Program Files\Orvandel\orvandel.exe' ] || fail "DisplayIcon is '$icon'"
[ "$location" = 'C:\Program Files\Orvandel\' ] || fail "InstallLocation is '$location'"
link=$(shortcut_now)
[ -n "$link" ] || fail "no Orvandel.lnk in a Start-menu Programs folder"
echo "shortcut: ${link#"$WINEPREFIX/"}"
# The link's target, description and icon as the shell stores them (a .lnk
# keeps the target's path in ANSI, the other strings in UTF-16).
grep -qaF 'C:\Program Files\Orvandel\orvandel.exe' "$link" || fail "the shortcut does not point at the installed program"
link_strings=$(strings -a -el "$link")
grep -qF 'Pipe sizing calculator' <<<"$link_strings" || fail "the shortcut has no description"
link_icon=$(grep -o 'C:\\windows\\Installer\\{[^}]*}\\orvandel\.ico' <<<"$link_strings") || fail "the shortcut has no icon"
cmp "$(winepath -u "$link_icon")" app/win32/orvandel.ico || fail "the shortcut's icon $link_icon is not the program's"
echo "shortcut icon: $link_icon"
[ -z "$(settings_now)" ] || fail "settings exist before the program ever ran"
pipe_link=$(shortcut_now "Pipe Run")
[ -n "$pipe_link" ] || fail "no Pipe Run.lnk in a Start-menu Programs folder"
grep -qaF 'C:\Program Files\Orvandel\orvandel.exe' "$pipe_link" || fail "the Pipe Run shortcut does not point at the installed program"
pipe_link_strings=$(strings -a -el "$pipe_link")
grep -qxF -- '--pipe-run' <<<"$pipe_link_strings" || fail "the Pipe Run shortcut does not start it with --pipe-run"
grep -qF 'Size one run of water pipe' <<<"$pipe_link_strings" || fail "the Pipe Run shortcut has no description"
grep -q 'orvandel\.ico' <<<"$pipe_link_strings" || fail "the Pipe Run shortcut has no icon"
echo "shortcut: ${pipe_link#"$WINEPREFIX/"}, arguments --pipe-run"

step "the installed program, started from its path, typed into, left by Exit"
start_program 'C:\Program Files\Orvandel\orvandel.exe' || fail "the installed program"
xdotool type --delay 80 100 # into the focused l/min field
leave_by_exit shift+Tab Return # Shift+Tab from the first field is Exit
stored=$(settings_now)
echo "stored: $(tr -s ' \n' ' ' <<<"$stored")"
grep -q '^    Top    REG_SZ    [0-9]' <<<"$stored" && grep -q '^    Left    REG_SZ    [0-9]' <<<"$stored" ||
  fail "the program left no position in $settings"

step "the Pipe Run shortcut, opened as from the Start menu, closed by its Close button"
# start /wait opens the shortcut as the shell does and returns when the program ends.
timeout 120 wine start /wait "$(winepath -w "$pipe_link")" >/dev/null 2>&1 &
starter=$!
pipe_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pipe Run$' | head -n 1) || true
[ -n "$pipe_window" ] || fail "the Pipe Run shortcut showed no Pipe Run window"
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Orvandel$' 2>/dev/null || true)" ] || fail "the Pipe Run shortcut showed the main window"
xdotool windowfocus "$pipe_window"
sleep 0.5
xdotool key --delay 80 shift+Tab Return # Shift+Tab from the series is Close
rc=0
wait "$starter" || rc=$?
[ "$rc" = 0 ] || fail "the program did not end when its only window, Pipe Run, was closed ($rc)"
# start /wait returns once Windows' process has ended; Wine's Unix process
# holding orvandel.exe goes a second or two later, and an install meanwhile
# finds the file in use and asks for a restart (exit 3010).
for _ in $(seq 300); do pgrep -f 'Orvandel.orvandel\.exe' >/dev/null || break; sleep 0.1; done
! pgrep -f 'Orvandel.orvandel\.exe' >/dev/null || fail "the program's process was still there 30 s after it ended"
pipe_stored=$(wine reg query 'HKCU\Software\Orvandel\PipeRun' /v Left 2>/dev/null | tr -d '\r' | awk '$1 == "Left" { print $3 }')
[ -n "$pipe_stored" ] || fail "the Pipe Run window stored no position"
echo "closed: the program ended, the Pipe Run window stored Left=$pipe_stored"

step "a rebuild of $version over the first build"
cp "${release[1]}" "$work/first.msi"
rm "${release[1]}"
build_windows rebuilt
[ "${rebuilt[1]}" = "${release[1]}" ] || fail "the rebuild made ${rebuilt[1]}"
rc=$(run_msiexec /i "${release[1]}" rebuild)
[ "$rc" = 0 ] || fail "msiexec /i of the rebuild exited with $rc"
mapfile -t entry < <(entries)
[ ${#entry[@]} -eq 1 ] && [ "${entry[0]%%|*}" != "$key" ] ||
  fail "after the rebuild: $(printf '%s; ' "${entry[@]}") (one entry under a new ProductCode expected)"
key=${entry[0]%%|*}

step "upgrade to $newer silently"
rc=$(run_msiexec /i "${update[1]}" upgrade)
[ "$rc" = 0 ] || fail "msiexec /i of $newer exited with $rc"
mapfile -t entry < <(entries)
printf 'Uninstall entry: %s\n' "${entry[@]}"
[ ${#entry[@]} -eq 1 ] || fail "${#entry[@]} Uninstall entries after the upgrade"
[ "${entry[0]%%|*}" != "$key" ] && [ "$(cut -d'|' -f2 <<<"${entry[0]}")" = "$newer" ] ||
  fail "the entry is not $newer's"
cmp "$installed/orvandel.exe" "${update[0]}" || fail "orvandel.exe was not replaced by the $newer program"
[ "$(settings_now)" = "$stored" ] || fail "the upgrade changed the settings: $(settings_now)"
after_upgrade=${entry[0]}

step "the older $version over $newer: refused"
rc=$(run_msiexec /i "$work/first.msi" downgrade)
[ "$rc" != 0 ] || fail "msiexec /qn installed $version over $newer"
echo "silently: refused with exit status $rc"
# Opened as by a double-click: a message box says why. Its text is what Wine's
# message box was given (its msgbox trace), and a picture of it is kept.
WINEDEBUG=+msgbox timeout 120 wine msiexec /i "$(winepath -w "$work/first.msi")" >"$work/downgrade-ui.log" 2>&1 &
installer=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Install Failed$' | head -n 1) || true
[ -n "$box" ] || fail "no message box when $version is opened over $newer"
import -window "$box" "$PWD/build/windows/installer/downgrade-refused.png"
xdotool windowfocus "$box"
sleep 0.3
xdotool key Return
rc=0
wait "$installer" || rc=$?
message=$(sed -n 's/.*MSGBOX_OnInit L"\(.*\)"$/\1/p' "$work/downgrade-ui.log")
echo "opened: refused with exit status $rc, saying \"$message\" (picture: build/windows/installer/downgrade-refused.png)"
[ "$rc" != 0 ] || fail "the refused install reported success"
[[ $message == "A newer version of Orvandel is already installed."* ]] || fail "the message box says '$message'"
mapfile -t entry < <(entries)
[ "${entry[*]}" = "$after_upgrade" ] || fail "the refused install changed the Uninstall entries: ${entry[*]}"
cmp "$installed/orvandel.exe" "${update[0]}" || fail "the refused install changed orvandel.exe"

step "uninstall silently"
rc=$(run_msiexec /x "${update[1]}" uninstall)
[ "$rc" = 0 ] || fail "msiexec /x exited with $rc"
[ ! -e "$installed" ] || fail "Program Files\\Orvandel is still there: $(ls -A "$installed")"
[ -z "$(shortcut_now)$(shortcut_now "Pipe Run")" ] || fail "a shortcut is still there: $(shortcut_now) $(shortcut_now "Pipe Run")"
[ -z "$(entries)" ] || fail "the Uninstall entry is still there: $(entries)"
[ "$(settings_now)" = "$stored" ] || fail "uninstalling touched the user's settings: '$(settings_now)'"
echo "gone: Program Files\\Orvandel, both shortcuts and the Uninstall entry; kept: $settings"

step "done"
