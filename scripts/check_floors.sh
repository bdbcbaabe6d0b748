#!/bin/bash
# Fails when an include points up a floor or sideways, or reaches past the platform's headers.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

list_sources | xargs awk '
    BEGIN {
        split("platform 1 foundation 2 board 3 decoration 3 progression 4 events 5 services 6 app 7 " \
              "tools 8 tests 9 bench 10", pairs)
        for (i = 1; i in pairs; i += 2) height[pairs[i]] = pairs[i + 1]
    }
    function floor_of(path) { sub("/.*", "", path); return path }
    function refuse(reason) { print FILENAME ":" FNR ": " $2 " " reason; failed = 1 }

    $1 != "#include" { next }
    {
        from = floor_of(FILENAME)
        header = substr($2, 2, length($2) - 2)
        to = floor_of(header)
        knows_platforms = height[from] >= height["app"] || FILENAME ~ "^platform/(desktop|standin)/"
    }
    $2 ~ /^"/ && (!(to in height) || header ~ /\.\./) { refuse("is not a path from the project root"); next }
    to in height && to != from && height[to] >= height[from] { refuse("is not on a lower floor") }
    !knows_platforms && header ~ "^platform/(desktop|standin)/" { refuse("is only for app/ and the tests") }
    !knows_platforms && header ~ "^(SDL|pango/|cairo|curl/|httplib|zip\\.h|libav|libsw|libsecret/|libnotify/)" {
        refuse("is only for platform/desktop/")
    }
    END { exit failed }'
