#!/bin/bash
# Prints each performance figure beside its target, and exits 1 when one falls short. An argument picks figures by name;
# --long before it adds the figures that take many minutes, such as a million random inputs.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages
build release dwellmix-bench
# On a virtual display, so that no window manager or compositor has a say in the figures.
exec env -u DISPLAY -u WAYLAND_DISPLAY "$root/build/release/dwellmix-bench" "$@"
