#!/bin/bash
# Plays the cloud client against the cloud's own local emulators. They come from npm, installed once into the cache and
# reused. The database and storage emulators run only where a Java 21 or later is found. The tests are those of the
# build preset given, release by default.
set -euo pipefail
source "$(dirname "$0")/common.sh"

version=15.34.2
tools=${XDG_CACHE_HOME:-$HOME/.cache}/dwellmix/firebase-tools-$version
firebase=$tools/node_modules/.bin/firebase
project=demo-dwellmix

if [[ ! -x $firebase ]] && ! command -v npm >/dev/null; then
    echo "The emulators come from npm, which is missing: install Node.js 20 or later with npm" >&2
    exit 1
fi
if [[ ! -x $firebase ]]; then
    echo "Installing firebase-tools $version into $tools" >&2
    rm -rf "$tools.partial"
    npm install --prefix "$tools.partial" --no-audit --no-fund --loglevel=error "firebase-tools@$version" >&2
    mv "$tools.partial" "$tools"
fi

# The first java of 21 or later, or nothing.
find_java() {
    local java major
    for java in ${JAVA_HOME:+"$JAVA_HOME/bin/java"} "$(command -v java || true)" /usr/lib/jvm/*/bin/java; do
        [[ -x $java ]] || continue
        major=$("$java" -version 2>&1 | sed -n 's/.*version "\([0-9]*\).*/\1/p' | head -n 1)
        if ((${major:-0} >= 21)); then
            echo "$java"
            return
        fi
    done
}

# free_ports COUNT: as many loopback ports that nothing listens on, held together so that they differ.
free_ports() {
    node -e '
const net = require("net");
const held = [];
(function hold() {
    if (held.length === Number(process.argv[1])) {
        console.log(held.map((server) => server.address().port).join(" "));
        return held.forEach((server) => server.close());
    }
    const server = net.createServer().listen(0, "127.0.0.1", hold);
    held.push(server);
})();' "$1"
}

work=$(mktemp -d)
emulators=
stop_emulators() {
    if [[ -n $emulators ]]; then
        kill -- "-$emulators" 2>/dev/null || true
        wait "$emulators" 2>/dev/null || true
    fi
    emulators=
}
trap 'stop_emulators; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

read -r auth database storage hub logging < <(free_ports 5)
cat >"$work/firebase.json" <<JSON
{
  "emulators": {
    "auth": {"host": "127.0.0.1", "port": $auth},
    "database": {"host": "127.0.0.1", "port": $database},
    "storage": {"host": "127.0.0.1", "port": $storage},
    "hub": {"host": "127.0.0.1", "port": $hub},
    "logging": {"host": "127.0.0.1", "port": $logging},
    "ui": {"enabled": false}
  },
  "database": {"rules": "database.rules.json"},
  "storage": {"rules": "storage.rules"}
}
JSON
echo '{"rules": {"$user": {".read": "auth.uid === $user", ".write": "auth.uid === $user"}}}' >"$work/database.rules.json"
printf '%s\n' 'rules_version = "2";' \
    'service firebase.storage { match /b/{bucket}/o { match /{all=**} { allow read; } } }' >"$work/storage.rules"

# start_emulators ONLY [JAVA]: true once all of them are ready; false when they give up or take a minute.
start_emulators() {
    local path=$PATH
    [[ -z ${2:-} ]] || path=$(dirname "$2"):$PATH
    (cd "$work" && PATH=$path NO_UPDATE_NOTIFIER=1 exec setsid "$firebase" emulators:start --only "$1" \
        --project "$project" >"$work/emulators.log" 2>&1 </dev/null) &
    emulators=$!
    for _ in $(seq 300); do
        if ! kill -0 "$emulators" 2>/dev/null; then
            emulators=
            return 1
        fi
        grep -q "All emulators ready" "$work/emulators.log" && return 0
        sleep 0.2
    done
    stop_emulators
    return 1
}

export DWELLMIX_AUTH_EMULATOR=127.0.0.1:$auth
# The database and storage emulators are jars that the tools fetch on first use; fetch them by hand, where that is
# possible, with "firebase setup:emulators:database" and "firebase setup:emulators:storage".
jars=${XDG_CACHE_HOME:-$HOME/.cache}/firebase/emulators
java=$(find_java)
if [[ -z $java ]]; then
    echo "Skipping the database and storage emulators: they need Java 21 or later, and none was found" >&2
elif ! compgen -G "$jars/firebase-database-emulator-*.jar" >/dev/null ||
    ! compgen -G "$jars/cloud-storage-rules-runtime-*.jar" >/dev/null; then
    echo "Skipping the database and storage emulators: their jars are not in $jars" >&2
elif start_emulators auth,database,storage "$java"; then
    export DWELLMIX_DATABASE_EMULATOR=127.0.0.1:$database DWELLMIX_STORAGE_EMULATOR=127.0.0.1:$storage
else
    echo "Skipping the database and storage emulators: they did not start with $java:" >&2
    grep '^Error' "$work/emulators.log" >&2 || tail -n 5 "$work/emulators.log" >&2
fi
if [[ -z $emulators ]] && ! start_emulators auth; then
    echo "The authentication emulator did not start:" >&2
    cat "$work/emulators.log" >&2
    exit 1
fi

preset=${1:-release}
build "$preset" platform_tests
"$root/build/$preset/platform_tests" --gtest_filter='Emulators.*'

