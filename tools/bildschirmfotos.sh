#!/usr/bin/env bash
# Screenshots of the game for docs/bilder/: the table at several window sizes
# and device pixel ratios, with each deck, and the dialogs. Runs the built game
# (build/) on an Xvfb display of its own with a scratch settings folder.
#   tools/bildschirmfotos.sh [ZIELORDNER]
# Needs xvfb, xdotool and imagemagick (import), which the game itself does not.
# With pulseaudio installed the game gets a silent sound output of its own
# (tests/tonausgabe.sh), so that the options show speech as a player has it.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
ziel="${1:-$wurzel/docs/bilder}"
mkdir -p "$ziel"
arbeit="$(mktemp -d)"
trap 'kill "${xvfb:-0}" 2>/dev/null || true; "$wurzel/tests/tonausgabe.sh" stop "$arbeit/ton" || true; rm -rf "$arbeit"' EXIT

ton=()
if command -v pulseaudio >/dev/null && "$wurzel/tests/tonausgabe.sh" start "$arbeit/ton" >/dev/null; then
  ton=(PULSE_SERVER="unix:$arbeit/ton/native")
fi

# One picture: screen size, window size, scale factor, extra settings lines,
# keys to press after the start (xdotool key arguments, "-" for none), file name,
# and the title of the window to take (by default the whole screen).
foto() {
  local schirm="$1" fenster="$2" faktor="$3" einstellungen="$4" tasten="$5" datei="$6" titel="${7:-}"
  local b="${fenster%x*}" h="${fenster#*x}"
  mkdir -p "$arbeit/cfg/VERO-Tolvarin"
  # Window keys in twips (15 per pixel); the window's client area fills them.
  printf '[Settings]\nAnimation=0\ntfmX=0\ntfmY=0\ntfmW=%d\ntfmH=%d\n%b\n' \
    $((b * 15)) $((h * 15)) "$einstellungen" > "$arbeit/cfg/VERO-Tolvarin/VERO-Tolvarin.conf"
  # A free display of its own: Xvfb names it once it is up.
  rm -f "$arbeit/anzeige"
  Xvfb -displayfd 3 -screen 0 "${schirm}x24" -nolisten tcp 3>"$arbeit/anzeige" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
  local anzeige=":$(cat "$arbeit/anzeige")"
  (cd "$wurzel/build" && exec env "${ton[@]}" DISPLAY="$anzeige" XDG_CONFIG_HOME="$arbeit/cfg" \
     QT_SCALE_FACTOR="$faktor" ./vero-tolvarin >/dev/null 2>&1) &
  local spiel=$!
  sleep 6
  if [ "$tasten" != "-" ]; then
    # shellcheck disable=SC2086
    DISPLAY="$anzeige" xdotool $tasten
    sleep 2
  fi
  local bild=root
  if [ -n "$titel" ]; then
    bild="$(DISPLAY="$anzeige" xdotool search --name "^$titel\$" | head -1)"
  fi
  DISPLAY="$anzeige" import -window "$bild" "$ziel/$datei"
  kill "$spiel" 2>/dev/null || true
  wait "$spiel" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$arbeit/cfg"
  echo "$datei"
}

# Anfang=2: the computer deals to itself, names trump and leads; the human is to act.
foto 1000x750  1000x728  1 'Willkommen=-1'              -                   dialog_start.png
foto 800x600   800x578   1 'Willkommen=0\nAnfang=2'                   -                   tisch_800x600.png
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2'                   -                   tisch_1000x750.png
foto 1920x1080 1920x1058 1 'Willkommen=0\nAnfang=2'                   -                   tisch_1920x1080.png
foto 2000x1500 1000x728  2 'Willkommen=0\nAnfang=2'                   -                   tisch_ratio2.png
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2\nKartensatz=2'     -                   tisch_deutsch.png
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2\nKartendeck=vierfarbig' -             tisch_vierfarbig.png
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=1'                   -                   dialog_trumpfwahl.png
# Without a window manager a key reaches the game only after a click into it;
# the options open through the menu "Spiel" with clicks (at the places of its
# entries in this layout). The picture is the dialog alone, like dialog_karten.png.
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2' 'mousemove 25 8 click 1 sleep 1 mousemove 67 74 click 1' \
     dialog_optionen.png 'VERO-Tolvarin - Optionen'
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2\nTastatur=-1'      'key ctrl+k'        tisch_vorschlag.png
# The computer's trump announcement, waiting for its OK.
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2\nOK=-1'             -                   dialog_ansage.png
# Auto-play to the end of the game: the interim result, then its last trick.
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2'      'mousemove 950 650 click 1 key alt+a sleep 24'        dialog_abrechnung.png
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2'      'mousemove 950 650 click 1 key alt+a sleep 24 key alt+l sleep 1' dialog_letzter_stich.png
# A match to one point: the match result after the first game.
foto 1000x750  1000x728  1 'Willkommen=0\nAnfang=2\nPunkte=1' 'mousemove 950 650 click 1 key alt+a sleep 24' dialog_partieende.png
