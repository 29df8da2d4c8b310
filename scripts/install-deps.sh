#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the window and the fuzz
# targets (clang with its libFuzzer and sanitizer runtimes) need,
# skipping the apt-get run when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libcli11-dev libicu-dev libical-dev libabsl-dev tzdata
  libgtest-dev libgmock-dev libbenchmark-dev
  pandoc emacs-nox libxml2-utils nlohmann-json3-dev
  xvfb xauth x11-utils xdotool imagemagick hyperfine time openbox
  fonts-liberation fonts-dejavu-core
  fonts-noto-core fonts-noto-cjk libcairo2-dev libpango1.0-dev zlib1g-dev qpdf poppler-utils python3-pypdf
  locales-all libc-l10n gettext
  clang libclang-rt-dev
  help2man man-db bash-completion desktop-file-utils appstream dpkg-dev file lintian
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
