#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for a while, two at
# a time, at low priority. New inputs and any crash go under build-fuzz/,
# never into the committed seed corpus.
#
#   fuzz/run.sh [SECONDS] [HARNESS ...]     (default: 600 s, all five)
set -euo pipefail
KAVREL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$KAVREL_ROOT/scripts/deps.sh"

seconds=${1:-600}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] ||
    harnesses=(fuzz_field_reader fuzz_vocabulary_loader fuzz_topten_reader fuzz_add_word
        fuzz_release_changes)

kavrel_install_fuzz_deps
build=$KAVREL_ROOT/build-fuzz
cmake -S "$KAVREL_ROOT" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DKAVREL_FUZZ=ON -DKAVREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2 --target "${harnesses[@]}"

run_one() {
    local h=$1 out=$build/fuzz/long/$1
    mkdir -p "$out/corpus" "$out/artifacts"
    local rc=0
    ASAN_OPTIONS=detect_leaks=0 nice -n 10 "$build/fuzz/$h" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/artifacts/" \
        "$out/corpus" "$KAVREL_ROOT/fuzz/corpus/$h" >"$out/log.txt" 2>&1 || rc=$?
    if [ $rc -eq 0 ]; then
        echo "$h: $(grep -E '^Done' "$out/log.txt")"
    else
        echo "$h: FAILED, see $out/log.txt and $out/artifacts/"
    fi
    return $rc
}

status=0
for ((i = 0; i < ${#harnesses[@]}; i += 2)); do
    run_one "${harnesses[i]}" &
    first=$!
    second=
    if [ $((i + 1)) -lt ${#harnesses[@]} ]; then
        run_one "${harnesses[i + 1]}" &
        second=$!
    fi
    wait "$first" || status=1
    [ -z "$second" ] || wait "$second" || status=1
done
exit $status
