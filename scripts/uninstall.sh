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

mapfile -t files < "$record/installed-files.txt"
mapfile -t folders < "$record/installed-folders.txt"
for file in "${files[@]}"; do
  [ -n "$file" ] && $sudo rm -f -- "$dest$file"
done
$sudo rm -f -- "$record/installed-files.txt" "$record/installed-folders.txt"
for folder in "${folders[@]}"; do
  [ -n "$folder" ] || continue
  path=$(realpath -m -s -- "$dest$folder")  # "/.." names a folder above the prefix
  [ -d "$path" ] && $sudo rmdir -- "$path" 2>/dev/null || true
done
if [ -d "$record" ]; then
  echo "uninstall: $record is not empty: files put there since the install were kept" >&2
fi
echo "VERDANIS is removed from $dest."
