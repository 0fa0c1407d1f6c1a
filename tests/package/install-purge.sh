#!/usr/bin/env bash
# Installs the Debian package made by scripts/package-deb.sh on this machine, as a technician
# would, checks that the program runs from /usr, then purges it and checks that nothing of it is
# left. Needs root; leaves the machine as it found it (a package already installed is left
# alone, and the test is skipped).
#
#   tests/package/install-purge.sh        (after scripts/package-deb.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
debs=("$root"/build/package/verdanis_*.deb)
[ -f "${debs[0]}" ] || { echo "install-purge: no package; run scripts/package-deb.sh" >&2; exit 2; }
skip() { echo "install-purge: skipped: $*"; exit 0; }
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root, and this runs as $(id -un)"

# Runs of this test on one machine take turns: one's purge would take another's install away.
lock_dir=/run/lock
[ -d $lock_dir ] || lock_dir=/tmp
exec 9>"$lock_dir/verdanis-package-test.lock"
flock -w 900 9 || { echo "install-purge: another run holds the machine's lock" >&2; exit 2; }
dpkg-query -W -f='${Status}' verdanis 2>/dev/null | grep -q 'install ok installed' &&
  skip "a verdanis package is already installed on this machine"

scratch=$(mktemp -d)
chmod 0755 "$scratch"  # apt reads the package as its own unprivileged user
cp "${debs[0]}" "$scratch/"
deb=$scratch/$(basename "${debs[0]}")
version=$(dpkg-deb --field "$deb" Version)
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@"; }
installed=no
cleanup() {
  [ $installed = no ] || apt_get purge verdanis >/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
# shellcheck source=tests/package/checks.sh
. "$root/tests/package/checks.sh"
# Whatever bears the program's name in the system's folders (not /usr/local, which is the local
# administrator's and no package's), and which of the package's paths exist.
traces() {
  find /usr /etc /var/lib/dpkg/info -path /usr/local -prune -o -iname '*verdanis*' -print | sort
}
existing() { while IFS= read -r path; do [ ! -e "$path" ] || echo "$path"; done | sort; }
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -vx '' |
  sort >"$scratch/paths"
traces >"$scratch/traces-before"
existing <"$scratch/paths" >"$scratch/existing-before"

installed=yes  # from here on, whatever happens, the package is purged on the way out
status=0
output=$(apt_get install --no-install-recommends "$deb" 2>&1) || status=$?
check "apt-get install $(basename "$deb")" "$output" [ "$status" -eq 0 ]
[ "$status" -eq 0 ] || { summary install-purge; exit 1; }

dpkg -L verdanis | grep -vx '/\.' | sort >"$scratch/listed"
check "verdanis is /usr/bin/verdanis" "" [ "$(command -v verdanis)" = /usr/bin/verdanis ]
shown=$(verdanis --version 2>&1) || true
check "verdanis --version shows $version" "$shown" matches "$shown" "verdanis $version *"
for language in C fr; do
  page=$(man -L "$language" -w verdanis 2>&1) || true
  expected=/usr/share/man/man1/verdanis.1.gz
  [ $language = C ] || expected=/usr/share/man/$language/man1/verdanis.1.gz
  check "man -L $language -w verdanis finds $expected" "$page" [ "$page" = "$expected" ]
done
mkdir "$scratch/elsewhere"
run=$(cd "$scratch/elsewhere" && printf 'wait 0.5\nkey Space\nwait 1\nkey Space\nwait 1\n' |
      verdanis --headless --script - --trace - 2>&1) && status=0 || status=$?
grep -q ' file VERDANIS.DES found$' <<<"$run" && ! grep -q ' missing$' <<<"$run" || status=1
check "verdanis run from another folder finds its pictures" "$run" [ "$status" -eq 0 ]

status=0
output=$(apt_get purge verdanis 2>&1) || status=$?
check "apt-get purge verdanis" "$output" [ "$status" -eq 0 ]
[ "$status" -ne 0 ] || installed=no
# Every path the package listed is gone, but for the folders that were there before it.
left=$(comm -23 <(existing <"$scratch/listed") "$scratch/existing-before")
check "the purge removes every file and folder the package brought" "$left" [ -z "$left" ]
left=$(diff "$scratch/traces-before" <(traces)) || true
check "nothing named verdanis is left in /usr, /etc or dpkg's records" "$left" [ -z "$left" ]
summary install-purge
