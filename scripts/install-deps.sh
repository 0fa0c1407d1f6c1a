#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing VERDANIS need, if any is missing.
# Runs apt-get directly as root, otherwise through sudo.
set -euo pipefail

packages=(g++ make cmake pkg-config gettext libsdl2-dev libpng-dev googletest libgtest-dev libgmock-dev
          libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
