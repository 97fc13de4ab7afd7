#!/usr/bin/env bash
# Makes the game's own sound files: one WAV file per sound name (16-bit PCM,
# mono, 22050 Hz, silence cut at both ends, all of one loudness). The spoken
# ones come from espeak-ng in German, the effects are synthesised with sox.
# Herkunft.txt beside them says so, with the versions of both tools.
#
#   tools/klaenge/erzeugen.sh [ORDNER]     default: assets/Stimmen of the repository
#
# Its output in assets/Stimmen is committed, so the build needs neither
# espeak-ng nor sox; run it again only to change a sound.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
ziel="${1:-$wurzel/assets/Stimmen}"

rate=22050
# A friendly male voice, a little slower and higher than espeak's default.
stimme="de+m3"
tempo=150
hoehe=55

# Every sound is brought to this RMS level, so that a fanfare or the warning
# is no louder than the speech around it. No peak may rise above the ceiling;
# if one would, the level is lowered for all sounds alike.
ziel_rms=-21
decke=-1

namen=(IchProbier WirSpielen Schneider Karo Herz Pik Kreuz Grand Buben Schellen Rot Gruen Eicheln
       flatsch Ding1 Ding2 Troet1 Troet2 Fehlbedient)

for werkzeug in espeak-ng sox soxi awk; do
  command -v "$werkzeug" >/dev/null || { echo "Fehlt: $werkzeug" >&2; exit 1; }
done

mkdir -p "$ziel"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/fertig"

# -R seeds sox's noise generator with a fixed number and -D leaves out the
# random dither, so two runs with the same tools give the same bytes.
sx() { sox -R -D "$@"; }

# Arithmetic for frequencies and times, which bash cannot do in floating point.
rechne() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# Turns a raw take into a trimmed take at the delivered rate, kept at 32 bits
# until its level is set. Normalising first makes the silence threshold
# (-60 dBFS) relative to the loudest sample; the short fades keep the cut ends
# from clicking.
fertig() {
  local roh=$1 name=$2
  sx "$roh" -r "$rate" -c 1 -b 32 -e signed-integer "$tmp/fertig/$name.wav" \
    gain -n -3 \
    silence 1 0.005 0.1% fade t 0.003 \
    reverse silence 1 0.005 0.1% fade t 0.015 reverse
}

# --- Speech --------------------------------------------------------------

# sprich NAME TEXT: one spoken phrase; -b 1 reads the text as UTF-8 whatever the locale.
sprich() {
  local name=$1 text=$2
  espeak-ng -v "$stimme" -s "$tempo" -p "$hoehe" -b 1 -w "$tmp/$name.roh.wav" "$text"
  fertig "$tmp/$name.roh.wav" "$name"
}

sprich IchProbier "Ich probier's mal"
sprich WirSpielen "Wir spielen"
sprich Schneider  "Schneider!"
sprich Karo       "Karo"
sprich Herz       "Herz"
# espeak reads "Pik" with a short i; the suit is said with a long one.
sprich Pik        "Piek"
sprich Kreuz      "Kreuz"
# Skat players say the French word, so spell it the way it is heard.
sprich Grand      "Grang"
sprich Buben      "Buben"
sprich Schellen   "Schellen"
sprich Rot        "Rot"
sprich Gruen      "Grün"
sprich Eicheln    "Eicheln"

# --- Building blocks of the effects ------------------------------------------

# glocke DATEI START DAUER FREQUENZ: a struck, bell-like tone that starts at
# START seconds and dies away exponentially (about -45 dB after DAUER).
glocke() {
  local datei=$1 start=$2 dauer=$3 f=$4
  local lang
  lang=$(rechne "$dauer * 2.2")
  sx -n -r "$rate" -b 32 "$datei" \
    synth "$lang" sine "$f" sine "$(rechne "$f * 2")" sine "$(rechne "$f * 3")" sine "$(rechne "$f * 4.2")" \
    remix 1v0.55,2v0.25,3v0.12,4v0.08 \
    fade l 0.004 "$lang" "$lang" trim 0 "$dauer" fade t 0 "$dauer" 0.03 pad "$start"
}

# troete DATEI DAUER FREQUENZ: a muted brass note; a dark body plus a bright
# layer that opens and closes again gives the "wah".
troete() {
  local datei=$1 dauer=$2 f=$3
  local halb
  halb=$(rechne "$dauer / 2")
  sx -n -r "$rate" -b 32 "$tmp/dunkel.wav" synth "$dauer" sawtooth "$f" \
    gain -8 lowpass 700 fade h 0.03 "$dauer" 0.08
  sx -n -r "$rate" -b 32 "$tmp/hell.wav" synth "$dauer" sawtooth "$f" \
    gain -8 highpass 600 lowpass 2400 fade h "$halb" "$dauer" "$halb"
  sx -m "$tmp/dunkel.wav" "$tmp/hell.wav" "$datei"
}

# klagen ROH DATEI WELLEN: vibrato of WELLEN swings (0.09 s each) on a held
# note, which then sags by a semitone; needs a note of 0.2 + WELLEN * 0.09 s.
klagen() {
  local roh=$1 datei=$2 wellen=$3
  local biegen=("0.1,-25,0.09") k
  for ((k = 1; k < wellen; k++)); do
    if ((k % 2)); then biegen+=("0,50,0.09"); else biegen+=("0,-50,0.09"); fi
  done
  biegen+=("0,-100,0.2")
  # bend delays the sound a little; the padding keeps the note's own ending.
  sx "$roh" "$datei" gain -3 pad 0 0.1 bend "${biegen[@]}" highpass 60
}

# --- Effects ---------------------------------------------------------------

# flatsch: a card slapped on the table, a band of noise with a fast decay over
# a short low thump.
sx -n -r "$rate" -b 32 "$tmp/rauschen.wav" synth 0.3 whitenoise \
  gain -10 highpass 500 lowpass 4000 fade l 0.001 0.3 0.3 trim 0 0.14
sx -n -r "$rate" -b 32 "$tmp/schlag.wav" synth 0.3 sine 160:50 \
  gain -6 fade l 0.001 0.3 0.3 trim 0 0.08
sx -m -v 1 "$tmp/rauschen.wav" -v 0.6 "$tmp/schlag.wav" "$tmp/flatsch.wav"
fertig "$tmp/flatsch.wav" flatsch

# Ding1: won match, a rising arpeggio G4 C5 E5 G5 into a ringing C major chord.
teile=()
i=0
for ton in "0.00 392.00" "0.12 523.25" "0.24 659.26" "0.36 783.99"; do
  read -r start f <<<"$ton"
  glocke "$tmp/d1_$i.wav" "$start" 0.45 "$f"
  teile+=("$tmp/d1_$i.wav")
  i=$((i + 1))
done
for f in 523.25 659.26 783.99 1046.50; do
  glocke "$tmp/d1_$i.wav" 0.50 1.25 "$f"
  teile+=("$tmp/d1_$i.wav")
  i=$((i + 1))
done
sx -m "${teile[@]}" "$tmp/ding1.wav" reverb 20 50 40
fertig "$tmp/ding1.wav" Ding1

# Ding2: won game, three quick bright notes E5 G5 C6, the last one ringing.
glocke "$tmp/d2_0.wav" 0.00 0.25 659.26
glocke "$tmp/d2_1.wav" 0.09 0.25 783.99
glocke "$tmp/d2_2.wav" 0.18 0.60 1046.50
sx -m "$tmp/d2_0.wav" "$tmp/d2_1.wav" "$tmp/d2_2.wav" "$tmp/ding2.wav" reverb 20 50 40
fertig "$tmp/ding2.wav" Ding2

# Troet1: lost match, the sad trombone: three falling semitones G3 F#3 F3,
# then a long E3 with vibrato that sags.
troete "$tmp/t1_0.roh.wav" 0.28 196.00
troete "$tmp/t1_1.roh.wav" 0.28 185.00
troete "$tmp/t1_2.roh.wav" 0.28 174.61
troete "$tmp/t1_3.roh.wav" 0.90 164.81
klagen "$tmp/t1_3.roh.wav" "$tmp/t1_3.wav" 6
sx "$tmp/t1_1.roh.wav" "$tmp/t1_1.wav" pad 0.30
sx "$tmp/t1_2.roh.wav" "$tmp/t1_2.wav" pad 0.60
sx "$tmp/t1_3.wav" "$tmp/t1_3p.wav" pad 0.90
sx -m "$tmp/t1_0.roh.wav" "$tmp/t1_1.wav" "$tmp/t1_2.wav" "$tmp/t1_3p.wav" "$tmp/troet1.wav" \
  reverb 15 50 30
fertig "$tmp/troet1.wav" Troet1

# Troet2: lost game, the short form: F#3, then a sagging F3.
troete "$tmp/t2_0.roh.wav" 0.28 185.00
troete "$tmp/t2_1.roh.wav" 0.60 174.61
klagen "$tmp/t2_1.roh.wav" "$tmp/t2_1.wav" 3
sx "$tmp/t2_1.wav" "$tmp/t2_1p.wav" pad 0.30
sx -m "$tmp/t2_0.roh.wav" "$tmp/t2_1p.wav" "$tmp/troet2.wav" reverb 15 50 30
fertig "$tmp/troet2.wav" Troet2

# Fehlbedient: a short warning, two low beeps. The square wave's overtones
# keep it audible on small speakers; the filter softens its edge.
sx -n -r "$rate" -b 32 "$tmp/piep.wav" synth 0.12 square 260 \
  gain -8 lowpass 800 fade h 0.005 0.12 0.1
sx "$tmp/piep.wav" "$tmp/piep2.wav" pad 0.18
sx -m "$tmp/piep.wav" "$tmp/piep2.wav" "$tmp/fehlbedient.wav"
fertig "$tmp/fehlbedient.wav" Fehlbedient

# --- One loudness ------------------------------------------------------------

# messen DATEI FELD: one value in dB from sox's statistics ("RMS lev dB", "Pk lev dB").
messen() { sox "$1" -n stats 2>&1 | awk -v feld="$2" 'index($0, feld) == 1 { print $NF }'; }

# A sound with a large crest factor would clip at the common level; then the
# level comes down until its peak stays under the ceiling.
pegel=$(rechne "$ziel_rms")
for name in "${namen[@]}"; do
  datei="$tmp/fertig/$name.wav"
  spitze=$(rechne "$(messen "$datei" "Pk lev dB") - $(messen "$datei" "RMS lev dB") + $pegel")
  if awk -v s="$spitze" -v d="$decke" 'BEGIN { exit !(s > d) }'; then
    pegel=$(rechne "$pegel - ($spitze - $decke)")
  fi
done
if [[ $pegel != "$(rechne "$ziel_rms")" ]]; then
  echo "Pegel auf $pegel dBFS gesenkt, damit keine Spitze über $decke dBFS steigt" >&2
fi

for name in "${namen[@]}"; do
  datei="$tmp/fertig/$name.wav"
  verstaerkung=$(rechne "$pegel - $(messen "$datei" "RMS lev dB")")
  sx "$datei" -b 16 -e signed-integer "$ziel/$name.wav" gain "$verstaerkung"
done

# --- Origin ------------------------------------------------------------------

# Who made the sounds and with what, one Name=Wert a line: the game's about box
# shows these lines as they are written here.
espeak_version=$(espeak-ng --version | sed -n 's/.*text-to-speech: *\([^ ]*\).*/\1/p')
sox_version=$(sox --version | sed -n 's/.*SoX v*\([^ ]*\).*/\1/p')
{
  echo "# Woher die Klänge in diesem Ordner stammen; geschrieben von tools/klaenge/erzeugen.sh."
  echo "Erzeugt=eigens für VERO-Tolvarin, mit tools/klaenge/erzeugen.sh aus seinem Quelltext"
  echo "Sprache=eSpeak NG $espeak_version, deutsche Stimme $stimme (eSpeak NG: GNU GPL, Version 3 oder später)"
  echo "Effekte=SoX $sox_version: Fanfaren, Glocken, Warnton und Kartenklatschen (SoX: GNU GPL, Version 2 oder später)"
  echo "Lizenz=GNU General Public License, Version 3 oder später, wie das Programm"
} >"$ziel/Herkunft.txt"

# --- Checks ------------------------------------------------------------------

# The game waits for the spoken sounds, so they must stay short.
fehler=0
for name in "${namen[@]}"; do
  datei="$ziel/$name.wav"
  dauer=$(soxi -D "$datei")
  case $name in
    flatsch) grenze=0.2 ;;
    Ding1 | Ding2 | Troet1 | Troet2 | Fehlbedient) grenze=2.0 ;;
    *) grenze=1.5 ;;
  esac
  if awk -v d="$dauer" -v g="$grenze" 'BEGIN { exit !(d > g) }'; then
    echo "$name.wav dauert $dauer s, erlaubt sind $grenze s" >&2
    fehler=1
  fi
done
exit "$fehler"
