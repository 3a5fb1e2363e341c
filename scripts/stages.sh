# Quiet stages for test.sh: one line on the terminal per stage, the stage's
# full output in a log file under build/logs/, and on failure the failing part.
# Call the stage functions as plain commands, not inside if, || or &&: bash
# would then ignore set -e inside them.

logs=build/logs
started=$SECONDS

# begin NAME: starts the stage's line on the terminal.
begin() {
    stage_started=$SECONDS
    printf '%-30s ' "$1"
}

# end TEXT: ends the stage's line with its time.
end() {
    printf '%s (%d s)\n' "$1" $((SECONDS - stage_started))
}

# run LOG COMMAND...: runs the command, stopping at its first failing step,
# with all its output in LOG; leaves its exit status in $status.
run() {
    local log=$1
    shift
    set +e
    (set -e; "$@") >"$log" 2>&1
    status=$?
    set -e
}

# give_up LOG [LINES]: shows the end of a failed stage's log and stops.
give_up() {
    end FAILED
    echo "---- last lines of $1:"
    tail -n "${2:-60}" "$1"
    echo "---- full log: $1"
    exit 1
}

# stage NAME COMMAND...: one step of the run, such as a build.
stage() {
    local name=$1
    shift
    local log
    log=$logs/$(tr -cs 'a-zA-Z0-9' '-' <<<"$name" | sed 's/-$//').log
    begin "$name"
    run "$log" "$@"
    [ "$status" -eq 0 ] || give_up "$log"
    end ok
}

# tests BUILD_DIR [VAR=VALUE...]: the whole test suite of one build, in the
# given environment. On failure it shows the output of the failed tests only.
tests() {
    local dir=$1
    shift
    local log=$logs/tests-${dir//\//-}.log
    begin "tests in $dir"
    run "$log" env "$@" ctest --test-dir "$dir" --output-on-failure -j2
    if [ "$status" -eq 0 ]; then
        end "$(grep -E 'tests passed' "$log")"
        return
    fi
    end FAILED
    grep -Ev '^ *(Start +[0-9]+: |[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed )' "$log" | tail -n 400
    echo "---- full log: $log"
    exit 1
}

fuzz_runs=20000
fuzz_env=(ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

# fuzz TARGET [SEED_DIR]: builds a libFuzzer target of the fuzzing build and
# runs it for a bounded number of inputs, from its seeds and the inputs it
# kept before; new inputs stay in the build directory, the seeds as they are.
fuzz() {
    local target=$1 seeds=${2:-}
    local log=$logs/fuzz-$target.log
    local corpus=build-fuzz/corpus/$target
    begin "fuzz $target"
    run "$logs/fuzz-$target-build.log" fuzz_build "$target"
    [ "$status" -eq 0 ] || give_up "$logs/fuzz-$target-build.log"
    mkdir -p "$corpus"
    local binary
    binary=$(find build-fuzz -name "$target" -type f -perm -u+x | head -n 1)
    run "$log" env "${fuzz_env[@]}" "$binary" -runs=$fuzz_runs -artifact_prefix="build-fuzz/$target-" "$corpus" ${seeds:+"$seeds"}
    [ "$status" -eq 0 ] || give_up "$log" 80
    end "$fuzz_runs inputs without a fault, $(find "$corpus" -type f | wc -l) kept"
}

# The fuzzing build is configured once, with clang.
fuzz_build() {
    if [ ! -f build-fuzz/build.ninja ]; then
        CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON -DQV_FUZZ=ON \
            -DQV_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
    fi
    cmake --build build-fuzz --target "$1"
}

# finish: the closing line of a run that passed.
finish() {
    local total=$((SECONDS - started))
    echo "All passed in $((total / 60)) min $((total % 60)) s. Full logs: $logs/"
}

mkdir -p "$logs"
rm -f "$logs"/*.log
