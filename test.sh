#!/usr/bin/env bash
# Installs what is missing and runs every test, optimised and then under the sanitizers.
# Arguments go to ctest: ./test.sh -R Tween
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
scripts/format.sh --check

build build all
ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"

build build/sanitized all -DTHREEMATCH_SANITIZE=ON -DTHREEMATCH_DATA_DIR="$PWD/build/data"
ctest --test-dir build/sanitized --output-on-failure --parallel "$(nproc)" "$@"
