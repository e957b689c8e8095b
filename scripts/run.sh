#!/usr/bin/env bash
# Installs what is missing, builds, prepares pos.db and images/ in the repository's root folder (the
# program's working directory) when they are missing, and starts the program on the login window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" --target kestrova_pos pos_setup
cd "$root"
if [[ ! -f pos.db ]]; then
  echo "No pos.db yet: creating one with the administrator 'admin' and a demo catalogue."
  echo "Choose the administrator's password (or set POS_ADMIN_PASSWORD before running this)."
  "$root/build/src/tools/pos_setup" --db pos.db --admin admin --demo
fi
if [[ ! -d images ]]; then
  git -C "$root" checkout -- images 2>/dev/null || { echo "images/ is missing from $root." >&2; exit 1; }
fi
cat <<'TEXT'
Kestrova POS starts on the login window.
  Employee ID: admin     Password: the one chosen when pos.db was created
  "Admin" opens the dashboard; "Log In as Employee" (or Return) opens the cashier screen.
TEXT
exec "$root/build/src/main/kestrova_pos"
