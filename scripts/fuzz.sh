#!/bin/bash
# Builds the fuzzers of the readers of outside input and runs each, seeded, from the shipped files.
# Usage: fuzz.sh [SECONDS EACH, by default 20]
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages
seconds=${1:-20}
readers=(records envelopes labels bundles)
[[ -f $root/build/fuzz/build.ninja ]] || cmake -S "$root" --preset fuzz
cmake --build "$root/build/fuzz" --parallel "$(job_count)" --target "${readers[@]/#/fuzz-}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
seed() {
    mkdir -p "$scratch/$1"
    [[ $# -lt 2 ]] || cp "${@:2}" "$scratch/$1/" 2>/dev/null || true
}
shopt -s globstar nullglob
seed records "$root"/data/tables/**/*.json "$root"/data/settings.json
seed envelopes "$root"/data/tables/*.json
seed labels "$root"/data/Languages/*.xml
# Baked by any earlier build of the game.
seed bundles "$root"/build/*/packaged/AndroidBundle/{ui,room_0_0}

for reader in "${readers[@]}"; do
    if ! (cd "$scratch" && "$root/build/fuzz/fuzz-$reader" -seed=1 -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=1048576 -print_final_stats=1 "$scratch/$reader" >"$reader.log" 2>&1); then
        tail -n 40 "$scratch/$reader.log" >&2
        echo "FAILED: the $reader fuzzer found an input that breaks its reader" >&2
        exit 1
    fi
    echo "fuzz-$reader: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$reader.log" | grep -o '[0-9]*$') inputs, none broke it"
done
