#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/einrichten.sh --tests
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 "$@"
