#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, twice:
# once optimised, once under AddressSanitizer and UndefinedBehaviorSanitizer;
# fuzzes the file readers, the records and the safe save for a bounded
# number of inputs; installs the program into a scratch folder and builds
# its Debian package.
# Prints one line per stage; the full output goes to build/logs/.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
. scripts/stages.sh

export QT_QPA_PLATFORM=offscreen

stage "packages" ensure_packages
stage "build in build/" build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
tests build
stage "build in build-asan/" build build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCHMARKS=OFF
tests build-asan ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

fuzz puzzle_text_fuzz tests/fixtures/fuzz
fuzz records_fuzz tests/fixtures/fuzz-records
fuzz safe_save_fuzz
fuzz game_in_progress_fuzz tests/fixtures/fuzz-game
fuzz pencil_marks_fuzz tests/fixtures/fuzz-marks

stage "install and package" tests/install/check_install.sh build
finish
