#!/bin/bash
# Fails when clang-tidy, with the checks of .clang-tidy, finds anything in a source of the dev build or its headers.
# A whole run takes about a quarter of an hour on four cores.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

[[ -f build/dev/compile_commands.json ]] || cmake --preset dev >/dev/null
# The build is g++'s: clang does not know all of its warning options.
sed -n 's/^  "file": "\(.*\)",\{0,1\}$/\1/p' build/dev/compile_commands.json |
    xargs -P "$(job_count)" -n 4 clang-tidy -p build/dev --quiet --extra-arg=-Wno-unknown-warning-option \
        2> >(grep -v ' generated\.$' >&2)
