#!/usr/bin/env python3
"""Writes the preview fuzzer's seeds: small bitmaps of every kind the preview decoder takes, whole
and broken. Run by hand from the repository: fuzz/make_seeds.py (the seeds are kept in
fuzz/seeds/preview)."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "preview")


def bitmap(width, height, bits, pixels, compression=0, colours=(), info=40, masks=b"",
           image_size=None):
    table = b"".join(bytes(c) for c in colours)
    offset = 14 + info + len(masks) + len(table)
    if info == 12:
        header = struct.pack("<IhhHH", 12, width, height, 1, bits)
    else:
        header = struct.pack("<IiiHHIIiiII", info, width, height, 1, bits, compression,
                             len(pixels) if image_size is None else image_size, 2835, 2835,
                             len(colours), 0)
        header += b"\0" * (info - 40)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + masks + \
        table + pixels


def rows(width, height, bits, value):
    stride = (width * bits + 31) // 32 * 4
    return bytes([value]) * (stride * height)


def main():
    os.makedirs(HERE, exist_ok=True)
    grey = [(i, i, i, 0) for i in range(0, 256, 16)]
    seeds = {
        "rgb24.bmp": bitmap(3, 2, 24, rows(3, 2, 24, 0x40)),
        "topdown24.bmp": bitmap(3, -2, 24, rows(3, 2, 24, 0x80)),
        "rgb32.bmp": bitmap(2, 2, 32, rows(2, 2, 32, 0x20)),
        "rgb16.bmp": bitmap(4, 1, 16, rows(4, 1, 16, 0x11)),
        "mono.bmp": bitmap(9, 3, 1, rows(9, 3, 1, 0xA5), colours=[(0, 0, 0, 0), (255, 255, 255, 0)]),
        "pal4.bmp": bitmap(5, 2, 4, rows(5, 2, 4, 0x12), colours=grey),
        "pal8.bmp": bitmap(3, 3, 8, rows(3, 3, 8, 0x03), colours=grey),
        "core.bmp": bitmap(2, 2, 24, rows(2, 2, 24, 0x55), info=12),
        "bitfields.bmp": bitmap(2, 2, 32, rows(2, 2, 32, 0x7F), compression=3,
                                masks=struct.pack("<III", 0xFF0000, 0xFF00, 0xFF)),
        "v4alpha.bmp": bitmap(2, 2, 32, rows(2, 2, 32, 0x7F), compression=3, info=108,
                              masks=b""),
        "rle8.bmp": bitmap(4, 2, 8, bytes([4, 1, 0, 0, 2, 2, 0, 2, 1, 1, 1, 3, 0, 1]),
                           compression=1, colours=grey),
        "rle4.bmp": bitmap(4, 2, 4, bytes([4, 0x12, 0, 0, 0, 4, 0x34, 0x56, 0, 1]),
                           compression=2, colours=grey),
        "magenta.bmp": bitmap(2, 1, 24, bytes([255, 0, 255, 0, 0, 255, 0, 0])),
    }
    # Broken: cut short, a lying header, a huge size.
    seeds["short24.bmp"] = seeds["rgb24.bmp"][:-5]
    seeds["shortrle.bmp"] = seeds["rle8.bmp"][:-4]
    seeds["huge.bmp"] = bitmap(30000, 30000, 24, b"\0" * 16)
    seeds["badplanes.bmp"] = seeds["pal8.bmp"][:26] + b"\x07\x00" + seeds["pal8.bmp"][28:]
    for name, data in seeds.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
