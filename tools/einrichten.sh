#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs what is missing on a Debian 12
# machine (through sudo when not root), then configures and builds build/.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

pakete=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins libqt6svg6 libgl-dev
  qt6-translations-l10n
  kdegames-card-data-kf5
  fonts-dejavu-core fonts-liberation2
  appstream
  pulseaudio pulseaudio-utils
)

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
