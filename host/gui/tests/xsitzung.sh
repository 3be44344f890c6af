#!/usr/bin/env bash
# Runs a test program under its own X server (Xvfb) with the openbox window manager.
set -euo pipefail
programm=$1; shift
for p in Xvfb openbox xmessage; do
  command -v "$p" >/dev/null || { echo "$p is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
ordner=$(mktemp -d)
trap 'kill $wm $x 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$ordner"' EXIT
exec 3> "$ordner/anzeige"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$ordner/xvfb.log" 2>&1 &
x=$!
for _ in $(seq 100); do [ -s "$ordner/anzeige" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$ordner/anzeige")"
HOME="$ordner" openbox >"$ordner/openbox.log" 2>&1 &
wm=$!
sleep 1
QT_QPA_PLATFORM=xcb "$programm" "$@"
