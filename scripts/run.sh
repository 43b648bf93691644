#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
program=$(bash "$(dirname "$0")/build-program.sh")
exec "$program"
