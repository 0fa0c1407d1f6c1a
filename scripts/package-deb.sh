#!/usr/bin/env bash
# Builds a release of VERDANIS for /usr and makes a Debian package of it, for a technician who
# sets up a room of computers from packages:
#
#   scripts/package-deb.sh          -> build/package/verdanis_VERSION_ARCH.deb
#
# The package holds what `cmake --install` puts under /usr, in the form Debian expects: the
# manual pages compressed, and beside the documentation the copyright file in Debian's format
# (which carries the licence) and a changelog. Its dependencies are read from the programs by
# dpkg-shlibdeps. DEBFULLNAME and DEBEMAIL, when set, name the maintainer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/package
build=$out/build
# dpkg-shlibdeps wants the package's files in debian/PACKAGE beside its control file.
work=$out/work
stage=$work/debian/verdanis
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

"$root/scripts/install-deps.sh" --package

# fill TEMPLATE NAME=VALUE...: the template with each @NAME@ replaced by its value, as it is.
fill() {
  local text pair
  text=$(<"$1")
  shift
  for pair in "$@"; do text=${text//"@${pair%%=*}@"/"${pair#*=}"}; done
  printf '%s\n' "$text"
}

# Debian's compiler and linker flags, with all its hardening, worked out from the source tree.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$jobs"

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --strip >/dev/null
# What strip leaves that Debian's own packaging also takes out.
strip --remove-section=.comment --remove-section=.note "$stage/usr/bin/"*
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
# The day of the sources' last change, for the changelog and the files' times, so that the same
# sources give the same package.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null ||
                                               date +%s)}

# Debian's form of the files.
find "$stage/usr/share/man" -type f -name '*.[0-9]' -exec gzip -9n {} +
doc=$stage/usr/share/doc/verdanis
licence=$doc/LICENSE
{
  fill "$root/dist/debian/copyright.in" "COPYRIGHT=$(sed -n 's/^Copyright (c) //p' "$licence")"
  # The licence's terms after its copyright line, as an indented block; "." keeps a blank line.
  sed '1,/^Copyright/d' "$licence" | sed '/./,$!d' | sed 's/^$/./; s/^/ /'
} > "$doc/copyright"
rm "$licence"
maintainer="${DEBFULLNAME:-The VERDANIS authors} <${DEBEMAIL:-verdanis@phytovers.org}>"
{
  echo "verdanis ($version) unstable; urgency=medium"
  echo
  echo "  * VERDANIS $version."
  echo
  echo " -- $maintainer  $(date -u -R -d "@$SOURCE_DATE_EPOCH")"
} | gzip -9n > "$doc/changelog.gz"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage/usr/bin/"*

# The libraries the programs link, as package dependencies (dpkg-shlibdeps knows the package's
# folder by its DEBIAN).
mkdir -p "$stage/DEBIAN"
printf 'Source: verdanis\n\nPackage: verdanis\nArchitecture: any\n' > "$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O debian/verdanis/usr/bin/verdanis debian/verdanis/usr/bin/des |
          sed -n 's/^shlibs:Depends=//p')
# libpng is loaded when a picture is first read or written, so neither binary names it; its
# dependency comes from the shlibs entry of the package that holds it.
png_package=$(dpkg-query -S '*/libpng16.so.16' | head -n 1 | cut -d: -f1)
png_depends=$(dpkg-query --control-show "$png_package" shlibs |
              awk '$1 == "libpng16" && $2 == "16" { $1 = $2 = ""; sub(/^ +/, ""); print; exit }')
[[ -n $png_depends ]] || { echo "package-deb: no dependency found for libpng" >&2; exit 1; }
depends="$depends, $png_depends"

installed_size=$(du -sk --apparent-size "$stage/usr" | cut -f1)
fill "$root/dist/debian/control.in" "VERSION=$version" "ARCH=$arch" "MAINTAINER=$maintainer" \
  "INSTALLED_SIZE=$installed_size" "DEPENDS=$depends" > "$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/"*

package=$out/verdanis_${version}_${arch}.deb
rm -f "$out"/verdanis_*.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >/dev/null
echo "$package ($(du -k "$package" | cut -f1) KB)"
