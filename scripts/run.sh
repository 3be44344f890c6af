#!/usr/bin/env bash
# Installs what is missing, builds, and starts the host on the sample catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build=${KIVO_BUILD_DIR:-build}
if [ -x "$build/bin/KIVOPARA" ]; then
  exec "$build/bin/KIVOPARA" "$@"
fi
echo "The host program is not part of the build yet; everything else was built into $build/bin."
