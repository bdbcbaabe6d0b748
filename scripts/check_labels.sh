#!/bin/sh
# Lists, for every language on windows of four shapes, each button label that touches the picture beside it or is
# shrunk below the smallest captions. Pictures of the screens go to the folder named by DWELLMIX_SHOTS, if any.
set -eu
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build build/dev -j3 --target progression_tests
build/dev/progression_tests --gtest_also_run_disabled_tests --gtest_filter='*EveryLanguage/Labels.*' |
    grep -E 'touches|is shrunk|PASSED|FAILED' || true
