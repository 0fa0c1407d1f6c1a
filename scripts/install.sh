#!/usr/bin/env bash
# Builds VERDANIS and installs it, by default under /usr/local (installing the Debian packages
# that building needs first):
#
#   scripts/install.sh [--prefix DIR] [--built BUILD_DIR]
#
# --built installs what BUILD_DIR has already built, without building. DESTDIR, when set, is
# put before every installed path, for staging. Beside the pictures the install keeps a record
# of the files it added and of the folders it made, which scripts/uninstall.sh removes again.
# Runs the install through sudo when the prefix is not writable.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=/usr/local
built=
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) prefix=${2:?--prefix needs a folder}; shift 2 ;;
    --built) built=${2:?--built needs a build folder}; shift 2 ;;
    *) echo "install: unknown argument $1 (scripts/install.sh [--prefix DIR] [--built BUILD_DIR])" >&2
       exit 2 ;;
  esac
done
case $prefix in /*) ;; *) prefix=$(pwd)/$prefix ;; esac
prefix=${prefix%/}
dest=${DESTDIR:-}$prefix

if [ -z "$built" ]; then
  "$root/scripts/install-deps.sh" --run
  # The release build of scripts/run.sh, with the same options: when it is up to date nothing
  # is built again (another prefix rebuilds only the file that names it).
  built=$root/build/release
  cmake -S "$root" -B "$built" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF >/dev/null
  cmake --build "$built" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
fi

# What the install adds, learnt from a trial install into a scratch folder: its files, and the
# folders among its destinations that do not exist yet.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$built" --prefix "$prefix" --strip >/dev/null
new_files=()
while IFS= read -r file; do
  new_files+=("${file#"$stage$prefix"}")
done < <(find "$stage$prefix" ! -type d | sort)
new_dirs=()
while IFS= read -r dir; do
  relative=${dir#"$stage$prefix"}
  [ -d "$dest$relative" ] || new_dirs+=("${relative:-/}")
done < <(find "$stage$prefix" -type d | sort -r)  # deepest first, the order of removal
# and the folders above the prefix that the install makes on the way to it ("/..", "/../..").
up=/..
above=$(dirname "$dest")
while [ ! -d "$above" ]; do
  new_dirs+=("$up")
  up=$up/..
  above=$(dirname "$above")
done

# The nearest existing folder on the way to the prefix decides whether sudo is needed.
existing=$dest
while [ ! -d "$existing" ]; do existing=$(dirname "$existing"); done
sudo=""
[ -w "$existing" ] || sudo=sudo

$sudo env DESTDIR="${DESTDIR:-}" cmake --install "$built" --prefix "$prefix" --strip
# The list cmake keeps in the build folder stays the user's, so the next install can rewrite it.
[ -z "$sudo" ] || sudo chown "$(id -u):$(id -g)" "$built/install_manifest.txt"

# The record, in the pictures' folder, paths relative to the prefix. An install over an earlier
# one keeps what that one made too: this install's folders first, as they may lie inside those.
record=$dest/share/verdanis
if [ -f "$record/installed-folders.txt" ]; then
  mapfile -t earlier < "$record/installed-folders.txt"
  new_dirs+=("${earlier[@]}")
  mapfile -t earlier < "$record/installed-files.txt"
  new_files+=("${earlier[@]}")
fi
mapfile -t new_dirs < <(printf '%s\n' "${new_dirs[@]}" | awk 'NF && !seen[$0]++')
mapfile -t new_files < <(printf '%s\n' "${new_files[@]}" | awk 'NF && !seen[$0]++')
printf '%s\n' "${new_files[@]}" | $sudo tee "$record/installed-files.txt" >/dev/null
printf '%s\n' "${new_dirs[@]}" | $sudo tee "$record/installed-folders.txt" >/dev/null
# The command that takes it away again, with the same DESTDIR and prefix, ready to paste.
uninstall="$(printf '%q' "$root/scripts/uninstall.sh") --prefix $(printf '%q' "$prefix")"
[ -z "${DESTDIR:-}" ] || uninstall="DESTDIR=$(printf '%q' "$DESTDIR") $uninstall"
echo "VERDANIS is installed under $dest; $uninstall removes it."
