#!/usr/bin/env bash
# Performance figures of the game, side by side with a minimal Qt window, in one run:
#   start-up to the first painted window, peak memory, idle CPU, and the decision and
#   game-flow benchmarks. Prints a table with the ratios (game / minimal window) and the goals.
#
# usage: bench/messen.sh [--laeufe N] [--bildlaeufe N] [--leerlauf SECONDS]
#   --laeufe N        start-up runs of each program, in turn (default 40)
#   --bildlaeufe N    runs of each program with Qt's paint log (default 20)
#   --leerlauf S      seconds of idle measurement (default 20)
# The game is taken from build/ (or $VERO_BUILD) as it is: build it first (./run.sh, or the
# commands in README.md). The minimal window and the run recorder are built here into
# build-bench/minimalfenster. Everything runs under an Xvfb display of its own; the game's
# settings come from a scratch $XDG_CONFIG_HOME, never from ~/.config.
set -euo pipefail
cd "$(dirname "$0")/.."
WURZEL=$PWD

LAEUFE=40
BILDLAEUFE=20
LEERLAUF=20
while [ $# -gt 0 ]; do
    case "$1" in
    --laeufe) LAEUFE=$2; shift 2 ;;
    --bildlaeufe) BILDLAEUFE=$2; shift 2 ;;
    --leerlauf) LEERLAUF=$2; shift 2 ;;
    -h | --help) sed -n '2,13p' "$0"; exit 0 ;;
    *) echo "messen.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done

SPIEL_BUILD=${VERO_BUILD:-$WURZEL/build}
MESS_BUILD=$WURZEL/build-bench/minimalfenster
ERGEBNIS=$WURZEL/build-bench/messung   # raw records of the last run stay here

fehlt() { echo "messen.sh: $*" >&2; exit 1; }
for werkzeug in cmake Xvfb awk sort; do
    command -v "$werkzeug" >/dev/null || fehlt "$werkzeug is missing (apt-get install cmake xvfb)"
done
for programm in vero-tolvarin vero-tolvarin-bench vero-tolvarin-cli; do
    [ -x "$SPIEL_BUILD/$programm" ] || fehlt "$SPIEL_BUILD/$programm is missing: build the game first (./run.sh)"
done
# Without its card pictures in the working directory the game stops at a message box.
[ -f "$SPIEL_BUILD/KARTVEROGF.BMP" ] || fehlt "$SPIEL_BUILD has no card pictures: build the game first"

# --- The minimal window and the run recorder ------------------------------------------
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$MESS_BUILD/CMakeCache.txt" ]; then
    cmake -S bench -B "$MESS_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$MESS_BUILD" >/dev/null
MINIMAL=$MESS_BUILD/vero-minimalfenster
MESSLAUF=$MESS_BUILD/messlauf
SPIEL=$SPIEL_BUILD/vero-tolvarin

rm -rf "$ERGEBNIS"
mkdir -p "$ERGEBNIS"
TMP=$(mktemp -d)
XVFB_PID=
LEER_PIDS=()
aufraeumen() {
    for pid in "${LEER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    rm -rf "$TMP"
}
trap aufraeumen EXIT

# --- A display of its own ------------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$TMP/display" 2>"$ERGEBNIS/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$TMP/display" ] && break
    sleep 0.1
done
[ -s "$TMP/display" ] || fehlt "Xvfb did not start (see $ERGEBNIS/xvfb.log)"
DISPLAY=:$(tr -d '[:space:]' <"$TMP/display")
export DISPLAY
export XDG_RUNTIME_DIR=$TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_LOGGING_RULES QT_MESSAGE_PATTERN

# Scratch settings: $1 the directory, the rest the lines of the [Settings] group.
einstellungen() {
    local verzeichnis=$1
    shift
    mkdir -p "$verzeichnis/VERO-Tolvarin"
    { echo "[Settings]"; printf '%s\n' "$@"; } >"$verzeichnis/VERO-Tolvarin/VERO-Tolvarin.conf"
}
einstellungen "$TMP/start" "Willkommen=0"
# Idle: no start screen, no animation; the computer is Vorhand, leads, and the game waits for
# the human's card. A second game is Vorhand itself and waits in the trump choice.
einstellungen "$TMP/leer-karte" "Willkommen=0" "Animation=false" "Anfang=2"
einstellungen "$TMP/leer-trumpf" "Willkommen=0" "Animation=false" "Anfang=1"

# Both programs start in the game's build folder: the game finds its card pictures in the
# working directory, as under run.sh.
cd "$SPIEL_BUILD"

# One recorded run: $1 result file, $2 log file for both output streams, the rest the program.
lauf() {
    local datei=$1 log=$2
    shift 2
    "$MESSLAUF" -t 60 "$datei" "$@" >>"$log" 2>&1
}
spiel_start() { XDG_CONFIG_HOME=$TMP/start VERO_NACH_ERSTEM_BILD_BEENDEN=1 lauf "$@" "$SPIEL"; }
minimal_start() { VERO_NACH_ERSTEM_BILD_BEENDEN=1 lauf "$@" "$MINIMAL"; }

# --- 1. Start to the first painted window, whole process, with its peak memory -------------
echo "start-up: 2 + $LAEUFE runs of each program, in turn ..." >&2
for _ in 1 2; do
    spiel_start "$TMP/warm" "$ERGEBNIS/spiel-start.log"
    minimal_start "$TMP/warm" "$ERGEBNIS/minimal-start.log"
done
for i in $(seq "$LAEUFE"); do
    # The order within a pair alternates, so that neither program always runs second.
    if [ $((i % 2)) -eq 1 ]; then
        spiel_start "$ERGEBNIS/spiel-start.txt" "$ERGEBNIS/spiel-start.log"
        minimal_start "$ERGEBNIS/minimal-start.txt" "$ERGEBNIS/minimal-start.log"
    else
        minimal_start "$ERGEBNIS/minimal-start.txt" "$ERGEBNIS/minimal-start.log"
        spiel_start "$ERGEBNIS/spiel-start.txt" "$ERGEBNIS/spiel-start.log"
    fi
done

# --- 2. The first painted window itself, from Qt's paint log -------------------------------
# Qt stamps each message with the monotonic clock; the first "Flushing" of the window is the
# moment its first frame went to the display. The stamp has whole milliseconds.
echo "first paint: $BILDLAEUFE runs of each program with Qt's paint log ..." >&2
bild_lauf() { # $1 name, the rest the program
    local name=$1
    shift
    : >"$TMP/paint.log"
    QT_LOGGING_RULES='qt.widgets.painting=true' QT_MESSAGE_PATTERN='%{time boot} %{category}: %{message}' \
        "$MESSLAUF" -t 60 "$TMP/paint.txt" "$@" >/dev/null 2>"$TMP/paint.log"
    local start
    start=$(tail -n 1 "$TMP/paint.txt" | sed -n 's/^start=\([0-9.]*\) .*/\1/p')
    awk -v start="$start" '/Flushing QRegion/ { printf "%.1f\n", ($1 - start) * 1000; exit }' "$TMP/paint.log" \
        >>"$ERGEBNIS/$name-bild.txt"
}
for i in $(seq "$BILDLAEUFE"); do
    if [ $((i % 2)) -eq 1 ]; then
        XDG_CONFIG_HOME=$TMP/start VERO_NACH_ERSTEM_BILD_BEENDEN=1 bild_lauf spiel "$SPIEL"
        VERO_NACH_ERSTEM_BILD_BEENDEN=1 bild_lauf minimal "$MINIMAL"
    else
        VERO_NACH_ERSTEM_BILD_BEENDEN=1 bild_lauf minimal "$MINIMAL"
        XDG_CONFIG_HOME=$TMP/start VERO_NACH_ERSTEM_BILD_BEENDEN=1 bild_lauf spiel "$SPIEL"
    fi
done

# --- 3. Idle CPU while waiting for the human ----------------------------------------------
echo "idle: ${LEERLAUF} s of the waiting game and the minimal window, side by side ..." >&2
XDG_CONFIG_HOME=$TMP/leer-karte "$SPIEL" >"$ERGEBNIS/leer-karte.log" 2>&1 &
LEER_PIDS+=($!)
XDG_CONFIG_HOME=$TMP/leer-trumpf "$SPIEL" >"$ERGEBNIS/leer-trumpf.log" 2>&1 &
LEER_PIDS+=($!)
"$MINIMAL" >"$ERGEBNIS/leer-minimal.log" 2>&1 &
LEER_PIDS+=($!)
sleep 5 # dealing and the computer's lead are over well before this
# CPU time so far: utime + stime from /proc/PID/stat (clock ticks) and, finer, the
# nanoseconds on the processor of every thread from /proc/PID/task/*/schedstat.
cpu_stand() {
    local pid=$1 ticks ns
    ticks=$(sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }')
    ns=$(cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }')
    echo "$ticks $ns"
}
declare -A VORHER
for pid in "${LEER_PIDS[@]}"; do
    [ -d "/proc/$pid" ] || fehlt "an idle program ended early (see $ERGEBNIS/leer-*.log)"
    VORHER[$pid]=$(cpu_stand "$pid")
done
sleep "$LEERLAUF"
HZ=$(getconf CLK_TCK)
: >"$ERGEBNIS/leerlauf.txt"
namen=(spiel-karte spiel-trumpf minimal)
for k in 0 1 2; do
    pid=${LEER_PIDS[$k]}
    [ -d "/proc/$pid" ] || fehlt "an idle program ended early (see $ERGEBNIS/leer-*.log)"
    read -r t0 n0 <<<"${VORHER[$pid]}"
    read -r t1 n1 <<<"$(cpu_stand "$pid")"
    awk -v name="${namen[$k]}" -v dt=$((t1 - t0)) -v dn="$((n1 - n0))" -v hz="$HZ" -v s="$LEERLAUF" \
        'BEGIN { printf "%s ticks=%d stat_prozent=%.3f sched_ms=%.1f sched_prozent=%.4f\n",
                 name, dt, dt / hz / s * 100, dn / 1e6, dn / 1e9 / s * 100 }' >>"$ERGEBNIS/leerlauf.txt"
done
for pid in "${LEER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
for pid in "${LEER_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
LEER_PIDS=()

# --- 4. The decision and game-flow benchmarks ----------------------------------------------
echo "benchmarks: vero-tolvarin-bench --spiele 3000, vero-tolvarin-cli partie --spiele 10000 --seed 1 ..." >&2
"$MESSLAUF" "$ERGEBNIS/bench.txt" "$SPIEL_BUILD/vero-tolvarin-bench" --spiele 3000 >"$ERGEBNIS/bench.out" 2>&1
"$MESSLAUF" "$ERGEBNIS/cli.txt" "$SPIEL_BUILD/vero-tolvarin-cli" partie --spiele 10000 --seed 1 \
    >"$ERGEBNIS/cli.out" 2>&1

# --- The table -------------------------------------------------------------------------------
cd "$WURZEL"
# Median of the numbers on standard input.
median() { sort -g | awk '{ a[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
spalte() { sed -n "s/.*$2=\([^ ]*\).*/\1/p" "$1"; } # the values of one key in a record file
# Median of the pair ratios a_i / b_i of two equally long lists of numbers.
paar_median() { paste -d ' ' <(echo "$1") <(echo "$2") | awk '$2 > 0 { print $1 / $2 }' | median; }
zahl() { printf "%.${2:-1}f" "$1"; }

S_WALL=$(spalte "$ERGEBNIS/spiel-start.txt" wall_ms)
M_WALL=$(spalte "$ERGEBNIS/minimal-start.txt" wall_ms)
S_CPU=$(paste -d ' ' <(spalte "$ERGEBNIS/spiel-start.txt" user_ms) <(spalte "$ERGEBNIS/spiel-start.txt" sys_ms) | awk '{ print $1 + $2 }')
M_CPU=$(paste -d ' ' <(spalte "$ERGEBNIS/minimal-start.txt" user_ms) <(spalte "$ERGEBNIS/minimal-start.txt" sys_ms) | awk '{ print $1 + $2 }')
S_RSS=$(spalte "$ERGEBNIS/spiel-start.txt" maxrss_kib | awk '{ print $1 / 1024 }')
M_RSS=$(spalte "$ERGEBNIS/minimal-start.txt" maxrss_kib | awk '{ print $1 / 1024 }')
S_BILD=$(cat "$ERGEBNIS/spiel-bild.txt")
M_BILD=$(cat "$ERGEBNIS/minimal-bild.txt")

R_WALL=$(paar_median "$S_WALL" "$M_WALL")
R_CPU=$(paar_median "$S_CPU" "$M_CPU")
R_RSS=$(paar_median "$S_RSS" "$M_RSS")
R_BILD=$(paar_median "$S_BILD" "$M_BILD")

ziel() { awk -v r="$1" -v g="$2" 'BEGIN { if (r == "-") print "-"; else if (r <= g) print "met"; else printf "missed by %.0f %%\n", (r / g - 1) * 100 }'; }
spanne() { echo "$1" | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.1f-%.1f", lo, hi }'; }

echo
echo "VERO-Tolvarin performance, $(date -u +%Y-%m-%d), $(nproc) cores, display $DISPLAY (Xvfb 1280x1024x24)"
echo "game: $SPIEL; minimal window: $MINIMAL"
echo "start-up runs: $LAEUFE of each in turn; paint-log runs: $BILDLAEUFE of each; medians, ratio = median of the pair ratios"
echo
printf '%-44s %10s %10s %7s  %-12s %s\n' "figure" "game" "minimal" "ratio" "goal" "verdict"
printf '%-44s %10s %10s %7s  %-12s %s\n' "start to first painted window, process (ms)" \
    "$(zahl "$(echo "$S_WALL" | median)")" "$(zahl "$(echo "$M_WALL" | median)")" "$(zahl "$R_WALL" 2)" \
    "<= 1.3x" "$(ziel "$R_WALL" 1.3)"
# The game's runs split by how they ended (see bench/README.md: an exit after the paint or an
# abort in the trump choice, depending on who is Vorhand); ratio against the minimal median.
M_WALL_MEDIAN=$(echo "$M_WALL" | median)
while read -r anzahl art; do
    werte=$(grep "end=$art\$" "$ERGEBNIS/spiel-start.txt" | sed 's/.*wall_ms=\([^ ]*\).*/\1/')
    printf '%-44s %10s %10s %7s\n' "  game runs ending $art: $anzahl of $LAEUFE (ms)" \
        "$(zahl "$(echo "$werte" | median)")" "$(zahl "$M_WALL_MEDIAN")" \
        "$(awk -v a="$(echo "$werte" | median)" -v b="$M_WALL_MEDIAN" 'BEGIN { printf "%.2f", a / b }')"
done < <(spalte "$ERGEBNIS/spiel-start.txt" end | sort | uniq -c)
printf '%-44s %10s %10s %7s  %-12s %s\n' "  first frame flushed, Qt paint log (ms)" \
    "$(zahl "$(echo "$S_BILD" | median)")" "$(zahl "$(echo "$M_BILD" | median)")" "$(zahl "$R_BILD" 2)" \
    "<= 1.3x" "$(ziel "$R_BILD" 1.3)"
printf '%-44s %10s %10s %7s\n' "  CPU time of the process runs (ms)" \
    "$(zahl "$(echo "$S_CPU" | median)")" "$(zahl "$(echo "$M_CPU" | median)")" "$(zahl "$R_CPU" 2)"
printf '%-44s %10s %10s %7s  %-12s %s\n' "peak memory, max RSS (MiB)" \
    "$(zahl "$(echo "$S_RSS" | median)")" "$(zahl "$(echo "$M_RSS" | median)")" "$(zahl "$R_RSS" 2)" \
    "<= 1.5x" "$(ziel "$R_RSS" 1.5)"
leer() { awk -v n="$1" -v k="$2" '$1 == n { for (i = 2; i <= NF; i++) { split($i, f, "="); if (f[1] == k) print f[2] } }' "$ERGEBNIS/leerlauf.txt"; }
leer_urteil() { awk -v a="$1" -v b="$2" 'BEGIN { if (a < 1 && b < 1) print "met"; else print "missed" }'; }
printf '%-44s %10s %10s %7s  %-12s %s\n' "idle CPU over ${LEERLAUF} s, waiting for card (%)" \
    "$(zahl "$(leer spiel-karte sched_prozent)" 3)" "$(zahl "$(leer minimal sched_prozent)" 3)" "-" \
    "< 1 %" "$(leer_urteil "$(leer spiel-karte sched_prozent)" "$(leer spiel-karte stat_prozent)")"
printf '%-44s %10s %10s %7s  %-12s %s\n' "idle CPU over ${LEERLAUF} s, waiting for trump (%)" \
    "$(zahl "$(leer spiel-trumpf sched_prozent)" 3)" "$(zahl "$(leer minimal sched_prozent)" 3)" "-" \
    "< 1 %" "$(leer_urteil "$(leer spiel-trumpf sched_prozent)" "$(leer spiel-trumpf stat_prozent)")"
printf '%-44s %10s\n' "ComputerZug median, bench --spiele 3000 (us)" \
    "$(sed -n 's/^ComputerZug_Median_us=//p' "$ERGEBNIS/bench.out")"
printf '%-44s %10s\n' "games per second, cli partie 10000 --seed 1" \
    "$(sed -n 's/^SpieleProSekunde=//p' "$ERGEBNIS/cli.out")"
echo
echo "spread (min-max): process ms game $(spanne "$S_WALL"), minimal $(spanne "$M_WALL");" \
    "first frame ms game $(spanne "$S_BILD"), minimal $(spanne "$M_BILD")"
echo "idle, clock ticks of /proc/PID/stat over ${LEERLAUF} s:" \
    "game waiting for card $(leer spiel-karte ticks), for trump $(leer spiel-trumpf ticks), minimal $(leer minimal ticks)"
echo "minimal window runs by their end: $(spalte "$ERGEBNIS/minimal-start.txt" end | sort | uniq -c | tr -s ' ' | tr '\n' ';')"
echo "benchmarks, whole process: bench $(zahl "$(spalte "$ERGEBNIS/bench.txt" wall_ms)" 0) ms," \
    "$(zahl "$(awk '{ print $1 / 1024 }' <<<"$(spalte "$ERGEBNIS/bench.txt" maxrss_kib)")") MiB;" \
    "cli $(zahl "$(spalte "$ERGEBNIS/cli.txt" wall_ms)" 0) ms," \
    "$(zahl "$(awk '{ print $1 / 1024 }' <<<"$(spalte "$ERGEBNIS/cli.txt" maxrss_kib)")") MiB;" \
    "rule breaches $(sed -n 's/^Regelverstoesse=//p' "$ERGEBNIS/cli.out"), program errors $(sed -n 's/^Programmfehler=//p' "$ERGEBNIS/cli.out")"
echo "raw records: $ERGEBNIS"
