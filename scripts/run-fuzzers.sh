#!/bin/bash
# Runs the libFuzzer targets (built with: cmake --preset fuzz && cmake --build --preset fuzz)
# for SECONDS each, one after the other, and prints per target the executions, the
# wall time and what it found.
#
#   scripts/run-fuzzers.sh [--merge] SECONDS [TARGET...]
#
# Each target starts from its seeds in fuzz/corpus/<target>/ and writes the inputs
# it finds to a scratch copy under build/fuzz/run/<target>/corpus/, so the
# repository is left alone; --merge afterwards adds the new inputs that bring new
# coverage to fuzz/corpus/<target>/. Crashes, leaks and time-outs land in
# build/fuzz/run/<target>/findings/, the full log in build/fuzz/run/<target>/log.
# Exit status 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

merge=0
if [ "${1:-}" = "--merge" ]; then
    merge=1
    shift
fi
seconds="${1:-}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [--merge] SECONDS [TARGET...]" >&2
    exit 2
fi
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_parse_value fuzz_cav_reader fuzz_settings_history fuzz_version_answer)
fi

bin=build/fuzz/fuzz
found_any=0
printf '%-24s %12s %8s %8s %6s  %s\n' target executions wall_s exec/s new findings
for target in "${targets[@]}"; do
    exe="$bin/$target"
    if [ ! -x "$exe" ]; then
        echo "$exe is missing: cmake --preset fuzz && cmake --build --preset fuzz" >&2
        exit 2
    fi
    run="build/fuzz/run/$target"
    rm -rf "$run/findings"
    mkdir -p "$run/corpus" "$run/findings"
    dict="fuzz/${target#fuzz_}.dict"
    options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
             -artifact_prefix="$run/findings/")
    [ -f "$dict" ] && options+=(-dict="$dict")

    start=$(date +%s%N)
    # The first folder receives new inputs; the seeds are only read.
    status=0
    "$exe" "${options[@]}" "$run/corpus" "fuzz/corpus/$target" > "$run/log" 2>&1 || status=$?
    end=$(date +%s%N)

    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -1)
    new_units=$(sed -n 's/^stat::new_units_added: *//p' "$run/log" | tail -1)
    wall=$(awk -v ns="$((end - start))" 'BEGIN { printf "%.1f", ns / 1e9 }')
    rate=$(awk -v n="${executions:-0}" -v s="$wall" 'BEGIN { printf "%d", (s > 0 ? n / s : 0) }')
    findings=$(find "$run/findings" -type f | wc -l)
    if [ "$findings" -gt 0 ] || [ "$status" -ne 0 ]; then
        found_any=1
        # The first report line: a sanitizer's, or the check's own message.
        first=$(grep -m1 -E 'check failed: |runtime error|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$run/log" || true)
        summary="$findings file(s), exit $status; $first (see $run/log)"
    else
        summary="none"
    fi
    printf '%-24s %12s %8s %8s %6s  %s\n' "$target" "${executions:-?}" "$wall" "$rate" "${new_units:-?}" "$summary"

    if [ "$merge" -eq 1 ]; then
        "$exe" -merge=1 "fuzz/corpus/$target" "$run/corpus" > "$run/merge.log" 2>&1
        echo "  merged into fuzz/corpus/$target: $(sed -n 's/.*MERGE-OUTER: \([0-9]*\) new files.*/\1 new files/p' "$run/merge.log")"
    fi
done
exit "$found_any"
