#!/usr/bin/env bash
# Installs the Debian 12 packages VERDANIS needs, if any is missing:
#
#   scripts/install-deps.sh --run    what building and running the program needs
#   scripts/install-deps.sh          that and the test and benchmark libraries (and the
#                                    desktop entry's validator)
#
# Runs apt-get directly as root, otherwise through sudo.
set -euo pipefail

packages=(g++ make cmake pkg-config gettext libsdl2-dev libx11-dev libpng-dev)
case ${1:-} in
  --run) ;;
  "") packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils xvfb) ;;
  *) echo "install-deps: unknown argument $1 (scripts/install-deps.sh [--run])" >&2; exit 2 ;;
esac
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
