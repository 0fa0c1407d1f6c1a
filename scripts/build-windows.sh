#!/usr/bin/env bash
# Cross-builds VERDANIS for 64-bit Windows on this Debian machine: one folder a teacher copies
# onto a USB key or a share, build/windows/verdanis-windows/, and its .zip.
#
#   scripts/build-windows.sh [--tests]     (--tests: the unit tests as verdanis_tests.exe too)
#
# SDL2, libpng, zlib and libintl are compiled from Debian's own source packages into
# build/windows/deps, once; later runs reuse them. The programs are linked statically, so the
# .exe files import only Windows' own DLLs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tests=OFF
case ${1:-} in
  --tests) tests=ON ;;
  "") ;;
  *) echo "build-windows: unknown argument $1 (scripts/build-windows.sh [--tests])" >&2; exit 2 ;;
esac

scripts/install-packages.sh mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
  cmake make pkg-config gettext zip imagemagick libpng-dev googletest
jobs=4
out=build/windows
deps=$root/$out/deps
sources=$root/$out/sources
toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DVERDANIS_WINDOWS_DEPS="$deps"
           -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps")
mkdir -p "$deps" "$sources"

# built NAME: true once the library NAME has been installed into deps.
built() { [ -f "$deps/.built-$1" ]; }
mark_built() { touch "$deps/.built-$1"; }
source_dir() {  # source_dir PACKAGE: the unpacked Debian source of PACKAGE
  scripts/fetch-debian-source.sh "$1" "$sources/$1"
  find "$sources/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1
}
cmake_library() {  # cmake_library NAME SOURCE-DIR [CMAKE-ARGS...]: configure, build, install
  local name=$1 src=$2; shift 2
  cmake -S "$src" -B "$out/lib-build/$name" "${toolchain[@]}" -Wno-dev "$@" >/dev/null
  cmake --build "$out/lib-build/$name" -j "$jobs" >/dev/null
  cmake --install "$out/lib-build/$name" >/dev/null
}

if ! built zlib; then
  echo "=== zlib (Debian source)"
  # Debian's zlib tarball lacks win32/, which the DLL's resource needs: build only the static one.
  src=$(source_dir zlib)
  cmake -S "$src" -B "$out/lib-build/zlib" "${toolchain[@]}" -Wno-dev >/dev/null
  cmake --build "$out/lib-build/zlib" --target zlibstatic -j "$jobs" >/dev/null
  mkdir -p "$deps/lib/pkgconfig" "$deps/include"
  cp "$out/lib-build/zlib/libzlibstatic.a" "$deps/lib/libz.a"
  cp "$src/zlib.h" "$out/lib-build/zlib/zconf.h" "$deps/include/"
  sed "s|^prefix=.*|prefix=$deps|" "$out/lib-build/zlib/zlib.pc" >"$deps/lib/pkgconfig/zlib.pc"
  mark_built zlib
fi

if ! built libpng; then
  echo "=== libpng (Debian source)"
  cmake_library libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$deps" -DZLIB_LIBRARY="$deps/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$deps/include"
  mark_built libpng
fi

if ! built sdl2; then
  echo "=== SDL2 (Debian source)"
  cmake_library sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  mark_built sdl2
fi

if ! built libintl; then
  echo "=== libintl (Debian's gettext source)"
  src=$(source_dir gettext)
  build="$root/$out/lib-build/libintl"
  mkdir -p "$build"
  # The patched tree's timestamps would make make run the autotools again: tell it they ran.
  autotools=(ACLOCAL=true AUTOCONF=true AUTOMAKE=true AUTOHEADER=true)
  (cd "$build" && "$src/gettext-runtime/configure" --host=x86_64-w64-mingw32 --prefix="$deps" \
     --enable-static --disable-shared --disable-java --disable-csharp --disable-libasprintf \
     --disable-nls-tools CC=x86_64-w64-mingw32-gcc-posix >/dev/null \
   && make -C intl -j "$jobs" "${autotools[@]}" >/dev/null \
   && make -C intl install "${autotools[@]}" >/dev/null)
  mark_built libintl
fi

if [ "$tests" = ON ] && ! built googletest; then
  echo "=== GoogleTest (Debian's googletest)"
  cmake_library googletest /usr/src/googletest
  mark_built googletest
fi

# The icon, the V of the title picture: drawn by the program's own tools, built for this machine.
echo "=== the icon"
cmake -S . -B "$out/native-tools" -DCMAKE_BUILD_TYPE=Release -DVERDANIS_SDL=OFF \
  -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF >/dev/null
cmake --build "$out/native-tools" --target verdanis_icon -j "$jobs" >/dev/null
icon=$root/$out/verdanis.ico
convert "$out"/native-tools/icons/verdanis-{16,24,32,48,64,128,256}.png "$icon"

echo "=== verdanis.exe and des.exe"
program=$out/program
cmake -S . -B "$program" "${toolchain[@]}" -DVERDANIS_WINDOWS_ICON="$icon" \
  -DVERDANIS_BENCH=OFF -DVERDANIS_TESTS=$tests >/dev/null
cmake --build "$program" -j "$jobs"

# The folder: the programs, the pictures beside them, the French messages, the licence and
# the notes, in Windows' own line ends.
folder=$out/verdanis-windows
rm -rf "$folder" "$folder.zip"
mkdir -p "$folder/locale/fr/LC_MESSAGES"
cp "$program/verdanis.exe" "$program/des.exe" data/*.DES data/*.des "$folder/"
cp "$program/locale/fr/LC_MESSAGES/verdanis.mo" "$folder/locale/fr/LC_MESSAGES/"
for note in LICENSE:LICENSE.txt dist/windows/LISEZMOI.txt:LISEZMOI.txt \
            dist/windows/README.txt:README.txt; do
  sed 's/$/\r/' "${note%%:*}" >"$folder/${note#*:}"
done
(cd "$out" && zip -qr -X verdanis-windows.zip verdanis-windows)
echo "$folder/ and $folder.zip ($(du -k "$folder.zip" | cut -f1) KB)"
