#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/einrichten.sh
cd build
exec ./vero-tolvarin "$@"
