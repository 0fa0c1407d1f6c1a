#!/usr/bin/env bash
# Checks the Debian package made by scripts/package-deb.sh: lintian finds no error in it, it
# holds what `cmake --install` installs from the same build, in Debian's form, its desktop and
# software-centre entries validate and name the same program, and it shows one version
# everywhere: the package's, `verdanis --version`, the manual pages' and the metainfo's.
#
#   tests/package/check-deb.sh        (after scripts/package-deb.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build/package
build=$out/build
debs=("$out"/verdanis_*.deb)
[ -f "${debs[0]}" ] || { echo "check-deb: no package in $out; run scripts/package-deb.sh" >&2; exit 2; }
deb=${debs[0]}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=tests/package/checks.sh
. "$root/tests/package/checks.sh"

echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

# lintian: any error fails; what it still says is printed for the record (but for its notice
# that it runs as root, as CI does).
status=0
lintian --fail-on error "$deb" 2>&1 | grep -v '^running with root privileges' >"$scratch/lintian" ||
  status=${PIPESTATUS[0]}
sed 's/^/lintian: /' "$scratch/lintian"
check "lintian reports no error" "$(cat "$scratch/lintian")" [ "$status" -eq 0 ]

# The package's paths are the install tree's, with the manual pages compressed and the licence
# given as Debian's copyright file beside a changelog.
DESTDIR=$scratch/tree cmake --install "$build" >/dev/null
(cd "$scratch/tree" && find . -mindepth 1 | sed -e 's|/$||' \
  -e 's|^\(\./usr/share/man/.*\.[0-9]\)$|\1.gz|' \
  -e 's|^\./usr/share/doc/verdanis/LICENSE$|./usr/share/doc/verdanis/copyright|'
  echo ./usr/share/doc/verdanis/changelog.gz) | sort >"$scratch/expected"
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|/$||' | grep -vx '\.' |
  sort >"$scratch/packaged"
status=0
difference=$(diff "$scratch/expected" "$scratch/packaged") || status=$?
check "the package holds the install tree (< install only, > package only)" "$difference" \
  [ "$status" -eq 0 ]

dpkg-deb -x "$deb" "$scratch/pkg"
share=$scratch/pkg/usr/share
metainfo=("$share"/metainfo/*.metainfo.xml)
validates() {  # validates METAINFO: appstreamcli finds neither error nor warning in it
  local output status=0
  output=$(appstreamcli validate --no-net "$1" 2>&1) || status=$?
  ! grep -q '^[EW]:' <<<"$output" || status=1
  check "appstreamcli validate passes on ${1#"$scratch/"} with no error or warning" "$output" \
    [ "$status" -eq 0 ]
}
validates "${metainfo[0]}"
# Configured with the web folder where its screenshots are published, the entry shows the
# files the package ships.
cmake -S "$root" -B "$scratch/published" -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF \
  -DVERDANIS_SCREENSHOT_URL=https://example.org/verdanis/ >/dev/null
published=("$scratch"/published/metainfo/*.metainfo.xml)
validates "${published[0]}"
shown=$(sed -n 's|.*<image>https://example.org/verdanis/\(.*\)</image>.*|\1|p' "${published[0]}" |
        sort | xargs)
shipped=$(cd "$share/verdanis/screenshots" && echo *.png)
check "the published entry shows the shipped screenshots ($shipped)" "$shown" \
  [ "$shown" = "$shipped" ]
validation=$(desktop-file-validate "$share"/applications/*.desktop 2>&1) || true
check "desktop-file-validate has nothing to say" "$validation" [ -z "$validation" ]
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "${metainfo[0]}")
launched=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "${metainfo[0]}")
entries=$(cd "$share/applications" && echo *.desktop)
check "the metainfo's id $id names it and the desktop entry ($entries)" "" \
  [ "$entries $launched $(basename "${metainfo[0]}")" = "$id.desktop $id.desktop $id.metainfo.xml" ]

version=$(dpkg-deb --field "$deb" Version)
project=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
check "the package's version $version is the project's, $project" "" [ "$version" = "$project" ]
shown=$("$scratch/pkg/usr/bin/verdanis" --version)
check "verdanis --version shows $version" "$shown" matches "$shown" "verdanis $version *"
while IFS= read -r page; do
  header=$(zcat -f "$page" | grep -m1 '^\.TH' || true)
  check "${page#"$share/"} shows version $version" "$header" \
    matches "$header" "*\"verdanis $version\"*"
done < <(find "$share/man" -type f)
check "the metainfo lists release $version" "" \
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "${metainfo[0]}"

control=$(dpkg-deb --field "$deb")
for field in 'Section: education' 'Depends: .*libsdl2-2\.0-0' 'Depends: .*libpng16-16' \
             'Maintainer: .* <.*@.*>' 'Description: .' 'Description-fr: .'; do
  check "the control file has $field" "$control" grep -q "^$field" <<<"$control"
done
summary package
