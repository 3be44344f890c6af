#!/usr/bin/env bash
# Builds the command-line program, the host core tests, the plug-ins of the sample
# catalogue (a deliverable of every family) and the seed replays with AddressSanitizer
# and UndefinedBehaviorSanitizer into ./build-asan, and runs the host core tests
# (every shipped standard and its container through the command-line program among
# them) and the replays of the fuzz seeds. Leak detection is on: a leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIVO_SANITIZE_BUILD_DIR:-build-asan}
if [ ! -f "$build/build.ninja" ]; then
  CC=gcc CXX=g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKIVO_SANITIZE=ON -DKIVO_BUILD_BENCH=OFF -DKIVO_BUILD_GUI=OFF "$@"
fi
cmake --build "$build" --target kivo_sanitize --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" -L '^(host_tests|host_rundgang_tests|host_editorpfad_tests|seeds)$' --no-tests=error \
  --output-on-failure --parallel "$(nproc)" --timeout 600
