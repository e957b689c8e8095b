#!/usr/bin/env bash
# Checks the project's own C++ files (src, tests, bench): their formatting against .clang-format,
# then clang-tidy with the checks of .clang-tidy, every finding an error. clang-tidy reads the
# compile commands of the build folder ($1, build/ by default), so that folder must be configured and
# built (moc and the generated settings header exist). Exits non-zero on any finding.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
jobs="$(nproc)"
cd "$root"

mapfile -d '' sources < <(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror --style=file "${sources[@]}"

# The translation units of the compile commands that are our own files (not moc's generated ones),
# largest first, so that the longest checks start early.
mapfile -t units < <(python3 - "$build/compile_commands.json" "$root" <<'PY'
import json, os, sys
commands, root = sys.argv[1], sys.argv[2]
own = tuple(os.path.join(root, folder) + os.sep for folder in ("src", "tests", "bench"))
paths = {os.path.normpath(os.path.join(entry["directory"], entry["file"])) for entry in json.load(open(commands))}
for path in sorted((p for p in paths if p.startswith(own)), key=os.path.getsize, reverse=True):
    print(path)
PY
)
echo "clang-tidy: ${#units[@]} translation units, $jobs at a time"
start=$SECONDS
# GCC's warning options that clang does not know are no finding; "N warnings generated" counts the
# diagnostics of headers outside the filter, which are not shown.
status=0
printf '%s\n' "${units[@]}" |
  xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --header-filter="^$root/(src|tests|bench)/" \
    --extra-arg=-Wno-unknown-warning-option 2> >(grep -v ' warnings\? generated\.$' >&2) || status=$?
echo "clang-tidy: $((SECONDS - start)) s"
exit "$status"
