#!/usr/bin/env bash
# Installs what is missing, builds, checks the formatting and runs clang-tidy (scripts/lint.sh),
# prepares the working files, runs every test on SQLite and again on a PostgreSQL server, then all of
# that once more in a build with AddressSanitizer and UndefinedBehaviorSanitizer. The runs print to
# a private CUPS server and use a throw-away PostgreSQL cluster, both started here (Unix sockets in
# temporary folders only) and stopped when the script ends. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install.sh"
"$root/scripts/build.sh"
"$root/scripts/lint.sh" "$root/build"
cd "$root"
if [[ ! -f pos.db ]]; then
  if [[ -z "${POS_ADMIN_PASSWORD:-}" && ! -t 0 ]]; then
    # No terminal to ask on: a random password, so no known password is ever built in.
    export POS_ADMIN_PASSWORD="$(head -c 18 /dev/urandom | base64)"
    echo "pos.db gets a random administrator password; remove pos.db and use scripts/run.sh to choose one."
  fi
  "$root/build/src/tools/pos_setup" --db pos.db --admin admin --demo
fi
if [[ ! -d images ]]; then
  git -C "$root" checkout -- images 2>/dev/null || { echo "images/ is missing from $root." >&2; exit 1; }
fi
jobs="$(nproc)"
source "$root/scripts/print_server.sh"
source "$root/scripts/pg_server.sh"
trap 'print_server_stop; pg_server_stop' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
print_server_start
pg_server_start
server="$POS_TEST_SERVER"
unset POS_TEST_SERVER

# Every test on each engine: SQLite, then the server (each test on a schema of its own there).
run_suite() {
  local build="$1"
  echo "== $(basename "$build"): SQLite"
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
  echo "== $(basename "$build"): PostgreSQL"
  POS_TEST_SERVER="$server" ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
}

run_suite "$root/build"
"$root/scripts/build.sh" "$root/build-sanitize" -DPOS_SANITIZE=ON -DPOS_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$root/build-sanitize"
