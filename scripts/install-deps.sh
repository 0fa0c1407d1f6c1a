#!/usr/bin/env bash
# Installs the Debian 12 packages VERDANIS needs, if any is missing:
#
#   scripts/install-deps.sh --run      what building and running the program needs
#   scripts/install-deps.sh --package  that and what making its Debian package needs
#   scripts/install-deps.sh            all that, the test and benchmark libraries, the
#                                      checkers of the desktop entry, the software-centre entry
#                                      and the package, clang with its sanitizer runtimes,
#                                      clang-tidy, clang-format and shellcheck
#
set -euo pipefail

packages=(g++ make cmake pkg-config gettext libsdl2-dev libx11-dev libpng-dev)
package=(dpkg-dev)
case ${1:-} in
  --run) ;;
  --package) packages+=("${package[@]}") ;;
  "") packages+=("${package[@]}" googletest libgtest-dev libgmock-dev libbenchmark-dev
                 desktop-file-utils appstream lintian man-db xvfb
                 clang libclang-rt-14-dev clang-tidy clang-format shellcheck) ;;
  *) echo "install-deps: unknown argument $1 (scripts/install-deps.sh [--run|--package])" >&2
     exit 2 ;;
esac
exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
