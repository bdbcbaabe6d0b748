#!/bin/bash
# Fails when clang-format would change a file. With --fix it makes the changes.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

mode=(--dry-run --Werror)
[[ ${1:-} != --fix ]] || mode=(-i)
list_sources | xargs -P "$(job_count)" -n 50 clang-format "${mode[@]}"
