#!/usr/bin/env bash
# Installs the built game into a scratch prefix and checks that it runs from
# another working directory and finds its card faces and sounds there, and that
# the desktop files are valid.
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=$(mktemp -d)
einstellungen=$(mktemp -d)
trap 'rm -rf "$ziel" "$einstellungen"' EXIT
cmake --install build --prefix "$ziel" >/dev/null
for datei in bin/vero-tolvarin bin/vero-tolvarin-cli share/vero-tolvarin/KARTVEROGF.BMP \
             share/vero-tolvarin/KARTVEROGD.BMP share/vero-tolvarin/KARTVEROGF.svgz \
             share/vero-tolvarin/KARTVEROGD.svgz share/vero-tolvarin/Stimmen/flatsch.wav \
             share/vero-tolvarin/Stimmen/Herkunft.txt share/doc/vero-tolvarin/LICENSE \
             share/vero-tolvarin/Kartendecks/Kartendecks.txt share/vero-tolvarin/Kartendecks/vierfarbig.svgz \
             share/vero-tolvarin/Kartendecks/Kartenherkunft.json \
             share/vero-tolvarin/Kartendecks/KARTVEROGF.png \
             share/applications/de.vero_tolvarin.VeroTolvarin.desktop \
             share/metainfo/de.vero_tolvarin.VeroTolvarin.metainfo.xml \
             share/icons/hicolor/scalable/apps/de.vero_tolvarin.VeroTolvarin.svg \
             share/icons/hicolor/48x48/apps/de.vero_tolvarin.VeroTolvarin.png; do
  [ -e "$ziel/$datei" ] || { echo "fehlt nach der Installation: $datei"; exit 1; }
done
appstreamcli validate --no-net "$ziel/share/metainfo/de.vero_tolvarin.VeroTolvarin.metainfo.xml" >/dev/null
mkdir -p "$einstellungen/VERO-Tolvarin"
printf '[Settings]\nWillkommen=0\n' > "$einstellungen/VERO-Tolvarin/VERO-Tolvarin.conf"
# Without its face files the game would stop at an error box before the first paint.
(cd / && XDG_CONFIG_HOME="$einstellungen" QT_QPA_PLATFORM=offscreen VERO_NACH_ERSTEM_BILD_BEENDEN=1 \
   timeout 30 "$ziel/bin/vero-tolvarin")
echo "Installation geprüft: $ziel"
