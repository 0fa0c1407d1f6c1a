#!/usr/bin/env bash
# Removes a VERDANIS installed by scripts/install.sh: every file it added, then every folder it
# made, when nothing else has been put in it since. Folders that were there before stay.
#
#   scripts/uninstall.sh [--prefix DIR]      (default /usr/local; DESTDIR as for the install)
set -euo pipefail
prefix=/usr/local
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) prefix=${2:?--prefix needs a folder}; shift 2 ;;
    *) echo "uninstall: unknown argument $1 (scripts/uninstall.sh [--prefix DIR])" >&2; exit 2 ;;
  esac
done
case $prefix in /*) ;; *) prefix=$(pwd)/$prefix ;; esac
prefix=${prefix%/}
dest=${DESTDIR:-}$prefix
record=$dest/share/verdanis
if [ ! -f "$record/installed-files.txt" ]; then
  echo "uninstall: no VERDANIS installed by scripts/install.sh under $prefix" \
       "($record/installed-files.txt is missing)" >&2
  exit 1
fi
sudo=""
[ -w "$record" ] || sudo=sudo

# The record lists paths under the prefix, and the folders above it that the install made on
# the way to it ("/..", "/../.."). Any other path that leads out of the prefix (by "..", or
# through a link to a folder elsewhere), as a record changed by hand could, is left alone and
# said.
root=$(realpath -m -- "$dest")
refused=()
# Prints where PATH of the record lies, its folders' links followed but not a link of its own,
# when that is inside the prefix.
under_prefix() {
  local name folder
  name=$(basename -- "$1")
  folder=$(realpath -m -- "$(dirname -- "$dest$1")")
  case $name in .|..|"") return 1 ;; esac
  case $folder/ in "$root"/*) printf '%s/%s\n' "$folder" "$name" ;; *) return 1 ;; esac
}

mapfile -t files < "$record/installed-files.txt"
mapfile -t folders < "$record/installed-folders.txt"
for file in "${files[@]}"; do
  [ -n "$file" ] || continue
  if path=$(under_prefix "$file"); then
    $sudo rm -f -- "$path"
  else
    refused+=("$file")
  fi
done
$sudo rm -f -- "$record/installed-files.txt" "$record/installed-folders.txt"
for folder in "${folders[@]}"; do
  [ -n "$folder" ] || continue
  if [[ $folder =~ ^(/\.\.)+$ ]]; then
    path=$(realpath -m -s -- "$dest$folder")  # a folder above the prefix made on the way to it
  else
    path=$(realpath -m -- "$dest$folder")
    case $path/ in "$root"/*) ;; *) refused+=("$folder"); continue ;; esac
  fi
  if [ -d "$path" ]; then $sudo rmdir -- "$path" 2>/dev/null || true; fi
done
if [ -d "$record" ]; then
  echo "uninstall: $record is not empty: files put there since the install were kept" >&2
fi
if [ ${#refused[@]} -gt 0 ]; then
  echo "uninstall: the record named paths outside $dest, left alone:" "${refused[@]}" >&2
  exit 1
fi
echo "VERDANIS is removed from $dest."
