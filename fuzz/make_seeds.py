#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora into OUT/<target>/ from the program's own inputs: its
picture files, its figure and tune strings, the golden walks' scripts, and small PNGs.
    make_seeds.py SOURCE_DIR OUT"""
import os, re, struct, sys, zlib

src, out = sys.argv[1], sys.argv[2]
catalogue_cpp = open(os.path.join(src, 'src/screen_base/picture_catalogue.cpp')).read()
# The catalogue's order is the fuzz targets' order: the first byte of an input chooses a file.
names = list(dict.fromkeys(re.findall(r'"([A-Za-z0-9]+\.(?:DES|des))"', catalogue_cpp)))
assert len(names) == 18, names
pictures = [open(os.path.join(src, 'data', n), 'rb').read() for n in names]

def put(target, name, data):
    os.makedirs(os.path.join(out, target), exist_ok=True)
    with open(os.path.join(out, target, name), 'wb') as f:
        f.write(data)

def block(w, h, fill=0x5A):
    return struct.pack('<HH', w, h) + bytes([fill]) * (h * ((w + 7) // 8))

def picture(data, length=None):
    return struct.pack('<BHHH', 0xFD, 0x3A7C, 0x0010, len(data) if length is None else length) + data

# The picture loader: the program's own files and the shapes a damaged one takes.
for n, p in zip(names, pictures):
    put('picture', n, p)
for name, data in {
        'cell': picture(block(8, 8)), 'narrow': picture(block(5, 3, 0xFF)),
        'empty_block': picture(block(0, 0)), 'header_only': picture(b'', 0),
        'cut_header': b'\xfd\x00\x00', 'cut_data': pictures[0][:1000],
        'length_past_buffer': picture(block(201, 200), 0xFFFF),
        'block_past_data': picture(struct.pack('<HH', 640, 200) + b'\xff' * 64),
        'wide': picture(block(640, 100))}.items():
    put('picture', name, data)

# The whole program: each picture whole and cut to half, chosen by the first byte.
for i, p in enumerate(pictures):
    put('startup', f'{i:02}-whole', bytes([i]) + p)
    put('startup', f'{i:02}-half', bytes([i]) + p[:len(p) // 2])

# Figure and tune strings: every literal the program draws or plays, after the fuzz input's
# variables (14 bytes of numbers, then the string variable up to 0x02).
numbers = struct.pack('<hfd', 45, 2.5, 90.0)
sources = ''
for folder in ('src/hub', 'src/screen_base', 'src/lessons', 'src/roots', 'src/glossary'):
    for root, _, files in os.walk(os.path.join(src, folder)):
        for f in files:
            if f.endswith(('.cpp', '.hpp')):
                sources += open(os.path.join(root, f), encoding='utf-8').read()
figures = sorted(set(re.findall(r'"([BMNCSTPUDLREFGHA0-9;,=+ -]{4,})"', sources)))
for i, f in enumerate(figures):
    put('figure', f'{i:03}', numbers + b'\x02' + f.encode())
put('figure', 'cursor', numbers + b'\x02' + b'C=\x01\x00C0R8D7L8U7BF2R4D3L4U3 BF1P0,1')
put('figure', 'turn', numbers + b'\x02' + b'TA=\x01\x02BU20NR10TA=\x01\x03R5')
tune = re.search(r'title_tune = "([^"]*)"', open(os.path.join(src, 'src/screen_base/program.hpp')).read())
put('tune', 'title', numbers + tune.group(1).encode() + b'\x02' + b'O2X\x01\x01')
put('tune', 'plain', numbers + b'\x02' + tune.group(1).encode())
put('tune', 'numbers', numbers + b'\x02' + b'T=\x01\x00L=\x01\x02O3N=\x01\x03MSC#D-E.F..P4')

# Scripts: the golden walks and the README's example.
walks = os.path.join(src, 'tests/golden/walks')
for f in os.listdir(walks):
    put('script', f, open(os.path.join(walks, f), 'rb').read())
put('script', 'example', b'wait 1\nkey Down\nwait 0.3\nshot menu\nkey Esc\nwait 0.2\nkey O\n')

# des: picture files under each name, and PNGs of every colour type.
def png(width, height, colour_type, depth, rows, extra=b''):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    ihdr = struct.pack('>IIBBBBB', width, height, depth, colour_type, 0, 0, 0)
    raw = b''.join(b'\x00' + r for r in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + extra +
            chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

grey = png(201, 200, 0, 8, [bytes((x * 7 + y) & 0xFF for x in range(201)) for y in range(200)])
rgba = png(8, 8, 6, 8, [bytes([255, 0, 0, x * 32]) * 1 * 8 for x in range(8)])
palette = png(4, 4, 3, 2, [b'\x1b'] * 4, struct.pack('>I', 6) + b'PLTE' + b'\x00' * 3 + b'\xff' * 3 +
              struct.pack('>I', zlib.crc32(b'PLTE' + b'\x00' * 3 + b'\xff' * 3)))
one_bit = png(16, 2, 0, 1, [b'\xf0\x0f', b'\x0f\xf0'])
for i, p in enumerate(pictures):
    put('des', f'{i:02}-picture', bytes([i, 0]) + p)
for i, (name, image) in enumerate({'grey': grey, 'rgba': rgba, 'palette': palette,
                                    'one_bit': one_bit}.items()):
    put('des', f'png-{name}', bytes([i * 5, 1 + 2 * (i & 1)]) + image)
