#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its benchmarks need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libsqlitecpp-dev libsqlite3-dev libpq-dev libsodium-dev libxlsxwriter-dev libvips-dev
  libzstd-dev
  # Fonts named by the screens but not installed are matched once through fontconfig itself.
  libfontconfig-dev
  # The export benchmark counts the rows of a written workbook.
  zlib1g-dev
  # Exact sums of money of any size: GMP's integers, through its C++ classes.
  libgmp-dev
  cups-client
  # Receipts: libcups for CUPS queues; Symbola for emoji drawn in black on a receipt.
  libcups2-dev fonts-symbola
  # The tests' private print server: cupsd, the PDF queue, pdftocairo and pdftotext, unshare and mount.
  cups printer-driver-cups-pdf poppler-utils util-linux mount
  # Liberation stands in for the screens' Latin display fonts; Noto covers the other scripts a name
  # may be written in (Devanagari, Thai, Chinese, Japanese, Korean, colour emoji...).
  fonts-liberation2 fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  # The print tests read printed receipts back, in each script.
  tesseract-ocr tesseract-ocr-eng tesseract-ocr-jpn tesseract-ocr-kor tesseract-ocr-chi-sim tesseract-ocr-ara
  tesseract-ocr-hin tesseract-ocr-tha tesseract-ocr-deu
  # Receipt numbers as Code 128 barcodes, and the tests' reader of them.
  libzint-dev zbar-tools
  # Translations: lupdate and lrelease, and Qt's own translated texts (standard buttons, dialogs).
  qt6-l10n-tools qt6-translations-l10n
  # The tests' throw-away database server.
  postgresql
  libgtest-dev libgmock-dev libbenchmark-dev python3-openpyxl desktop-file-utils
  clang-format clang-tidy
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
