#!/usr/bin/env bash
# Unpacks Debian's source package of a library into a folder, once: the Windows build compiles
# the libraries the program uses from the same sources Debian builds its own from.
#
#   scripts/fetch-debian-source.sh SOURCE-PACKAGE INTO-DIR
#
# apt-get source needs deb-src entries; when the machine has none, this adds them for the
# Debian archive it already uses, beside its deb entries.
set -euo pipefail
package=$1 into=$2
"$(dirname "$0")/install-packages.sh" dpkg-dev

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
apt_get() { $sudo apt-get -o DPkg::Lock::Timeout=900 "$@"; }

if ! apt-get source --print-uris -qq "$package" >/dev/null 2>&1; then
  list=/etc/apt/sources.list.d/verdanis-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
  else
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | $sudo tee "${list%.sources}.list" >/dev/null
  fi
  for _ in 1 2 3 4 5; do apt_get update -qq && break; sleep 20; done
fi

mkdir -p "$into"
cd "$into"
if [[ -z $(find . -mindepth 1 -maxdepth 1 -type d) ]]; then
  # As root, apt would hand the download to its own user, who cannot write here.
  apt-get -o APT::Sandbox::User="$(id -un)" source -qq "$package" >/dev/null
fi
