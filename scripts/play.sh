#!/bin/bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages >&2
build release dwellmix >&2
exec "$root/build/release/dwellmix" "$@"
