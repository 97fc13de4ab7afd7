#!/usr/bin/env bash
# The sound tests' own audio output: a PulseAudio server with nothing but a
# null sink "vero_test", whose monitor the tests record.
#   tonausgabe.sh start DIR   starts it, its socket DIR/native, its pid in DIR/pulseaudio.pid
#   tonausgabe.sh stop DIR    ends the server of that pid file
# The server runs in a bare environment with its home, settings and runtime
# files inside DIR, so it neither meets nor changes the user's own sound setup.
set -euo pipefail

aktion="${1:?start oder stop}"
ordner="${2:?Ordner}"
pidDatei="$ordner/pulseaudio.pid"

stoppen() {
  [ -f "$pidDatei" ] || return 0
  local pid
  pid="$(cat "$pidDatei")"
  # Only our own server: a stale pid may belong to another process by now.
  if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = pulseaudio ]; then
    kill "$pid"
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  fi
  rm -f "$pidDatei"
}

case "$aktion" in
start)
  # A server left behind by an interrupted run goes first.
  stoppen
  rm -rf "$ordner"
  mkdir -p "$ordner/laufzeit" "$ordner/konfig"
  # --system=false and a private runtime path let it run as root too (CI
  # containers); it stays up without clients until it is killed.
  env -i PATH="$PATH" HOME="$ordner" XDG_CONFIG_HOME="$ordner/konfig" \
    XDG_RUNTIME_DIR="$ordner/laufzeit" PULSE_RUNTIME_PATH="$ordner/laufzeit" \
    pulseaudio --daemonize=yes --system=false -n --exit-idle-time=-1 --disallow-exit \
    --realtime=no --high-priority=no --log-target="file:$ordner/pulseaudio.log" \
    --load="module-null-sink sink_name=vero_test" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$ordner/native" ||
    { echo "PulseAudio startet nicht; siehe $ordner/pulseaudio.log" >&2; exit 1; }
  cp "$ordner/laufzeit/pid" "$pidDatei"
  for _ in $(seq 100); do
    if PULSE_SERVER="unix:$ordner/native" HOME="$ordner" XDG_CONFIG_HOME="$ordner/konfig" \
      pactl list short sinks 2>/dev/null | grep -q vero_test; then
      echo "Tonausgabe läuft: Prozess $(cat "$pidDatei"), unix:$ordner/native"
      exit 0
    fi
    sleep 0.1
  done
  echo "Tonausgabe antwortet nicht; siehe $ordner/pulseaudio.log" >&2
  stoppen
  exit 1
  ;;
stop)
  stoppen
  ;;
*)
  echo "Aufruf: $0 start|stop ORDNER" >&2
  exit 2
  ;;
esac
