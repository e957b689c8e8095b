#!/usr/bin/env bash
# Refreshes translations/kestrova_XX.ts from the texts marked in src/ (tr(), QT_TR_NOOP,
# QT_TRANSLATE_NOOP): a new text comes in unfinished, to be translated in every file, and a text that
# is gone from the code leaves. Source locations are not kept, so moving code changes no .ts file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate || true)"
[[ -x /usr/lib/qt6/bin/lupdate ]] && lupdate=/usr/lib/qt6/bin/lupdate
[[ -n "$lupdate" ]] || { echo "lupdate is missing (Debian: qt6-l10n-tools)" >&2; exit 1; }
cd "$root"
for ts in translations/kestrova_*.ts; do
  language="${ts#translations/kestrova_}"
  language="${language%.ts}"
  "$lupdate" -silent -locations none -no-obsolete src -target-language "$language" -ts "$ts"
done
echo "Refreshed: $(ls translations/kestrova_*.ts | tr '\n' ' ')"
