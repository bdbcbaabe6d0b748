#!/bin/bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, as in "-L board".
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages
build release
run_tests release "$@"
