#!/usr/bin/env bash
# The run command installs only what building and running the program needs:
# no package of the test list may be in the run list, nor be pulled in by it
# (hard dependencies, resolved by apt against the machine's package lists).
# Usage: dependency_lists.sh SOURCE_DIR
set -euo pipefail
deps="$1/scripts/install-deps.sh"
mapfile -t run < <(bash "$deps" --list run)
mapfile -t test_only < <(bash "$deps" --list test | grep -vxF -f <(bash "$deps" --list run) | grep -vxF -f <(bash "$deps" --list display))
[ ${#run[@]} -gt 0 ] && [ ${#test_only[@]} -gt 0 ] || { echo "FAIL: empty list"; exit 1; }

# Everything the run list installs without recommended packages, as apt resolves it.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${run[@]}" | sed -n 's/^\([a-z0-9][^ :]*\).*/\1/p' | sort -u)
for p in "${run[@]}"; do
  grep -qxF "$p" <<<"$closure" || { echo "FAIL: apt does not know run package $p"; exit 1; }
done

bad=0
for p in "${test_only[@]}"; do
  if grep -qxF "$p" <<<"$closure"; then
    echo "FAIL: test-only package $p is installed by the run command"
    bad=1
  fi
done
[ $bad -eq 0 ] || exit 1
echo "run list: ${#run[@]} packages, $(wc -l <<<"$closure") with dependencies; none of the ${#test_only[@]} test-only packages among them"
