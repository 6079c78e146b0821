#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, run and test Coilrush.
set -euo pipefail
PKGS=(build-essential cmake pkg-config git libsdl2-dev libstb-dev nlohmann-json3-dev
      libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core clang-format xvfb xauth
      clang libclang-rt-14-dev  # clang and its libFuzzer runtime: scripts/fuzz.sh
      python3 python3-fonttools  # draws the icons, cuts the embedded font at build time
      desktop-file-utils appstream x11-utils  # the installed game's checks: validators, xprop
      # players' names in any script: the font search, and fonts for CJK and Korean,
      # Devanagari, Arabic and other scripts, and emoji (outlines, not colour bitmaps)
      libfontconfig-dev fonts-wqy-microhei fonts-noto-ui-core fonts-symbola)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
