#!/usr/bin/env python3
"""Which pages of a font file a running process has resident, by table.

    bench/startup/font_pages.py PID FONT_FILE

Reads the file's table directory (TrueType/OpenType, not a collection), finds
the process's mapping of the file in /proc/PID/maps and the present bit of
each of its pages in /proc/PID/pagemap, and prints for each table its size,
its pages and how many of them are resident, then the runs of resident pages
(where they start and how long they are, in pages).
"""
import os
import struct
import sys


def tables(path):
    with open(path, "rb") as f:
        data = f.read(12)
        count = struct.unpack(">H", data[4:6])[0]
        entries = f.read(16 * count)
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", entries[16 * i:16 * i + 16])
        yield offset, length, tag.decode("latin-1")


def mapping(pid, path):
    real = os.path.realpath(path)
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split()
            if len(fields) >= 6 and fields[5] == real and int(fields[2], 16) == 0:
                start, end = (int(x, 16) for x in fields[0].split("-"))
                return start, end
    sys.exit(f"{real} is not mapped from its start in process {pid}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pid, path = sys.argv[1], sys.argv[2]
    page = os.sysconf("SC_PAGE_SIZE")
    start, end = mapping(pid, path)
    pages = (end - start) // page
    with open(f"/proc/{pid}/pagemap", "rb") as pagemap:
        pagemap.seek(start // page * 8)
        raw = pagemap.read(pages * 8)
    present = [(struct.unpack("<Q", raw[8 * i:8 * i + 8])[0] >> 63) & 1 for i in range(pages)]

    for offset, length, tag in sorted(tables(path)):
        first, last = offset // page, (offset + max(length, 1) - 1) // page
        print(f"{tag:4} {length / 1024:8.0f} kB {last - first + 1:6d} pages "
              f"{sum(present[first:last + 1]):6d} resident")
    print(f"resident: {sum(present) * page // 1024} kB of {pages * page // 1024} kB")

    runs, i = [], 0
    while i < pages:
        if present[i]:
            j = i
            while j < pages and present[j]:
                j += 1
            runs.append((i, j - i))
            i = j
        else:
            i += 1
    print("runs of resident pages (first page, length):",
          " ".join(f"{first}+{length}" for first, length in runs))


if __name__ == "__main__":
    main()
