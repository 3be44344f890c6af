#!/usr/bin/env bash
# Writes the CRC trailer of parameter files anew with the program's own -fix: the old
# trailer (06 0D and the CRC, or 06 0D 0A and the CRC) is cut off first, then
# kivopara_cli -fix appends 06 0D and the CRC of everything before it.
# Usage: scripts/sign-data.sh <file.KVP> ...   (after a build; KIVO_BUILD_DIR, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${KIVO_BUILD_DIR:-build}/bin")
[ -x "$bin/kivopara_cli" ] || { echo "build kivopara_cli first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A program folder of its own whose catalogue grants developer access.
mkdir -p "$work/bin" "$work/cfg" "$work/run"
chmod 700 "$work/run"
for f in "$bin"/*; do
  case $(basename "$f") in kivopara_cli|kaldor.ini) ;; *) ln -s "$f" "$work/bin/" ;; esac
done
cp "$bin/kivopara_cli" "$work/bin/"
sed 's/^\[Global\]\r$/[Global]\r\nBERECHTIGUNG=KivoTrivalux\r/' "$bin/kaldor.ini" > "$work/bin/kaldor.ini"
for datei in "$@"; do
  ende=$(tail -c 7 "$datei" | od -An -tx1 | tr -d ' \n')
  case $ende in
    060d0a*) schnitt=7 ;;
    ??060d*) schnitt=6 ;;
    *) echo "$datei: no trailer" >&2; exit 1 ;;
  esac
  head -c -"$schnitt" "$datei" > "$work/text"
  cat "$work/text" > "$datei"
  XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work/run" "$work/bin/kivopara_cli" "$(realpath "$datei")" -fix
done
