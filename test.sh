#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, twice:
# once optimised, once under AddressSanitizer and UndefinedBehaviorSanitizer;
# then fuzzes the puzzle text reader, the records and the safe save for a
# bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

ensure_packages
export QT_QPA_PLATFORM=offscreen

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j2

build build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j2

# Only the fuzz targets are built here, with clang; new inputs go to the build
# directory, the seeds stay as they are.
if [ ! -f build-fuzz/build.ninja ]; then
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON -DQV_FUZZ=ON \
        -DQV_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
fi
cmake --build build-fuzz --target puzzle_text_fuzz records_fuzz safe_save_fuzz
mkdir -p build-fuzz/corpus build-fuzz/corpus-records build-fuzz/corpus-save
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-fuzz/tests/files/puzzle_text_fuzz -runs=20000 -artifact_prefix=build-fuzz/ build-fuzz/corpus tests/fixtures/fuzz
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-fuzz/tests/files/records_fuzz -runs=20000 -artifact_prefix=build-fuzz/ build-fuzz/corpus-records tests/fixtures/fuzz-records
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-fuzz/tests/disk/safe_save_fuzz -runs=20000 -artifact_prefix=build-fuzz/ build-fuzz/corpus-save
