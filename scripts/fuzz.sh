#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIVO_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${KIVO_FUZZ_SECONDS:-20}
# A fixed seed keeps a run repeatable; set another one to explore further.
seed=${KIVO_FUZZ_SEED:-1}
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKIVO_FUZZ=ON -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF -DKIVO_BUILD_GUI=OFF
fi
cmake --build "$build" --target fuzzers --parallel "$(nproc)"
shopt -s nullglob
fuzzers=("$build"/fuzz/*)
for f in "${fuzzers[@]}"; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  # The repository's seeds are read first; new inputs go to the build's corpus.
  seeds=()
  [ -d "$build/fuzz-seeds/$name" ] && seeds=("$build/fuzz-seeds/$name")
  echo "fuzzing $name for ${seconds}s"
  "$f" -seed="$seed" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$build/$name-" "$corpus" "${seeds[@]}" \
    >"$build/$name.log" 2>&1 || { tail -50 "$build/$name.log"; echo "fuzzer $name failed" >&2; exit 1; }
done
