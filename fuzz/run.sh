#!/usr/bin/env bash
# Builds the picture-file fuzzer with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it for SECONDS (default 60) on a seed corpus of well-formed, truncated and oversized
# files that it writes first. Crashing inputs are kept in build-fuzz/findings/.
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build="build-fuzz"  # quoted: a folder name, not a subtraction
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"

CXX=${CXX:-clang++} cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERDANIS_FUZZ=ON -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF -DVERDANIS_SDL=OFF \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target picture_fuzz -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"

corpus="$build/picture_corpus"
mkdir -p "$corpus" "$build/findings"
python3 - "$corpus" <<'PY'
import struct, sys, os
out = sys.argv[1]
def block(w, h, fill=0x5A):
    return struct.pack('<HH', w, h) + bytes([fill]) * (h * ((w + 7) // 8))
def picture(data, length=None, marker=0xFD):
    # Saved from 3A7C:0010: the segment and offset play no part in loading.
    return struct.pack('<BHHH', marker, 0x3A7C, 0x0010, len(data) if length is None else length) + data
seeds = {
    'lesson': picture(block(201, 200)),
    'micro': picture(block(198, 91)),
    'cell': picture(block(8, 8)),
    'narrow': picture(block(5, 3, 0xFF)),
    'empty_block': picture(block(0, 0)),
    'header_only': picture(b'', 0),
    'cut_header': b'\xfd\x00\x00',
    'cut_data': picture(block(201, 200))[:1000],
    'length_past_buffer': picture(block(201, 200), 0xFFFF),
    'block_past_data': picture(struct.pack('<HH', 640, 200) + b'\xff' * 64),
    'wide': picture(block(640, 100)),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)
PY

"$build/fuzz/picture_fuzz" "$corpus" -max_total_time="$seconds" -max_len=12000 \
  -artifact_prefix="$build/findings/" -print_final_stats=1
