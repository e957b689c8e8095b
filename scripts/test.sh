#!/usr/bin/env bash
# Installs what is missing, builds, checks the formatting and runs clang-tidy (scripts/lint.sh),
# prepares the working files, runs every test, then runs them all again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Both runs print to a private CUPS server that
# starts here and stops when the script ends. Exits non-zero on any failure.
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
trap print_server_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
print_server_start
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

"$root/scripts/build.sh" "$root/build-sanitize" -DPOS_SANITIZE=ON -DPOS_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
