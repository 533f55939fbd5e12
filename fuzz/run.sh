#!/bin/bash
# Builds every fuzz target and runs each for a while on its committed corpus, side by side;
# new inputs go to a scratch folder, so the corpus stays as committed. A crash, a timeout, a
# sanitizer report or running out of memory fails the run, with the target's last lines shown;
# the input that caused it is kept in <build directory>/fuzz/crashes, whose path is printed.
# Usage: fuzz/run.sh <build directory configured with the fuzz preset> [seconds per target]
set -euo pipefail

build=$(realpath "${1:?usage: fuzz/run.sh <build directory> [seconds per target]}")
seconds=${2:-60}
corpora=$(realpath "$(dirname "$0")/corpus")
crashes="$build/fuzz/crashes"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$crashes"

# A corpus folder fuzz/corpus/<name> belongs to the target fuzz_<name>.
names=()
for corpus in "$corpora"/*/; do names+=("$(basename "$corpus")"); done
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${names[@]/#/fuzz_}"

pids=()
for name in "${names[@]}"; do
    mkdir "$scratch/$name"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$crashes/$name-" "$scratch/$name" \
        "$corpora/$name" >"$scratch/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz_$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$scratch/$name.log" | tail -n 1)"
    else
        echo "fuzz_$name FAILED:"
        tail -n 40 "$scratch/$name.log"
        failed=1
    fi
done
if ((failed)); then
    echo "The inputs that failed are kept in $crashes:"
    ls -l "$crashes"
fi
exit $failed
