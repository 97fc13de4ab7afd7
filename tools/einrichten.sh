#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs what is missing on a Debian 12
# machine (through sudo when not root), then configures and builds build/.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

pakete=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins libqt6svg6 libgl-dev
  qt6-translations-l10n
  kdegames-card-data-kf5 zlib1g-dev
  fonts-dejavu-core fonts-liberation2
  appstream
)

# Only the test suite needs a sound server of its own (a private PulseAudio
# with a null sink, whose monitor the sound tests record). The game itself
# plays through whatever the desktop runs, so ./run.sh leaves it alone.
if [ "${1:-}" = "--tests" ]; then
  pakete+=(pulseaudio pulseaudio-utils)
fi

fehlend=()
for paket in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$paket")
  fi
done

if ((${#fehlend[@]})); then
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
  fi
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

cd "$wurzel"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build
