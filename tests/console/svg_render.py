#!/usr/bin/python3
"""The program's SVG documents as the tools that read them see them.

Every document, for a table of equations and for generated ones over the
whole range of both formats and the exact arithmetic, is valid against
the SVG 1.1 DTD (xmllint, with the DTD from the system's XML catalog).
A few are rendered by librsvg (rsvg-convert) and by headless Chromium:
in both, the pixels at the roots, W, (0, c) and points of the curve have
the colours drawn there, the background is white, and the two renders
agree but for anti-aliasing.

Usage: svg_render.py QUADRATIC
"""

import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

TABLE = [
    ["1", "-3", "2"],
    ["-1", "0.5", "10"],
    ["1", "2", "3"],
    ["1", "-10000", "1"],
    ["--double", "1e-300", "1e300", "1"],
    ["--exact", "1/3", "-1", "1/7"],
    ["--exact", "--complex", "1", "0", "-2"],
    # Inequalities: their sets marked on the x axis, with open and closed
    # ends, a single point, every number.
    ["x^2 - 5x + 6 > 0"],
    ["3 + 2x - x^2 >= 0"],
    ["x^2 - 2x + 1 <= 0"],
    ["x^2 - 3x + 1 < 0"],
    ["x^2 + 1 > 0"],
]
RENDERED = TABLE[:4] + [TABLE[5]] + TABLE[7:9]


def generated(count):
    """Equations of random digits and exponents, as the picture tests make."""
    rng = random.Random(20261217)
    ranges = [([], 44, 37), (["--double"], 322, 307), (["--exact"], 990, 990)]
    for i in range(count):
        options, low, high = ranges[i % 3]
        words = []
        for _ in range(3):
            sign = "-" if rng.random() < 0.3 else ""
            words.append("%s%d.%05de%d" % (sign, rng.randint(1, 9),
                                           rng.randint(0, 99999),
                                           rng.randint(-low, high)))
        yield options + words


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG, as rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and colour in (2, 6), (path, depth, colour)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else
                                      b if pb <= pc else c)) & 255
        previous = line
        rows.append([tuple(line[x * channels:x * channels + 3])
                     for x in range(width)])
    return width, height, rows


def colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def near(pixel, wanted, tolerance):
    return all(abs(p - w) <= tolerance for p, w in zip(pixel, wanted))


def curve_points(svg):
    """Points of the parabola's Bezier pieces, at the middle of each."""
    match = re.search(r'<path class="curve" d="([^"]+)" fill="none" '
                      r'stroke="#0000cc"', svg)
    if not match:
        return []
    words, points, start = match.group(1).split(), [], None
    i = 0
    while i < len(words):
        word = words[i]
        if word[0] == "M":
            start = (float(word[1:]), float(words[i + 1]))
            i += 2
        elif word[0] == "Q":
            control = (float(word[1:]), float(words[i + 1]))
            end = (float(words[i + 2]), float(words[i + 3]))
            points.append(tuple(0.25 * s + 0.5 * c + 0.25 * e
                                for s, c, e in zip(start, control, end)))
            start = end
            i += 4
    return points


def text_boxes(svg):
    """Where the texts drawn over the curve stand, a little wider than a
    character of DejaVu Sans (0.64 em a digit)."""
    boxes = []
    for x, y, anchor, size, words in re.findall(
            r'<text class="(?:tick-x|tick-y|axis-name|label)" x="([^"]+)" '
            r'y="([^"]+)" text-anchor="(\w+)"[^>]* font-size="(\d+)">'
            r'(.*)</text>', svg):
        x, y, size = float(x), float(y), int(size)
        width = 0.8 * size * len(re.sub(r"<[^>]+>|&#\d+;", "#", words))
        left = {"start": x, "middle": x - width / 2, "end": x - width}[anchor]
        boxes.append((left - 3, y - size - 3, left + width + 3, y + 0.3 * size + 3))
    return boxes


def check_render(name, svg, pixels):
    width, height, rows = pixels
    failures = []
    if (width, height) != (560, 480):
        return ["%s: %dx%d" % (name, width, height)]
    if not near(rows[475][555], (255, 255, 255), 8):
        failures.append("%s: background %s" % (name, rows[475][555]))
    # The dots; a ring around one, whose middle is the dot's, is left out.
    circles = [(float(x), float(y), colour(fill)) for x, y, fill in
               re.findall(r'<circle class="point" cx="([^"]+)" '
                          r'cy="([^"]+)" r="[^"]+" fill="(#[^"]+)"/>', svg)]
    if not circles and "<circle" in svg:
        failures.append("%s: no dot read among its circles" % name)
    for i, (x, y, fill) in enumerate(circles):
        if any(abs(x - cx) < 8 and abs(y - cy) < 8
               for cx, cy, _ in circles[i + 1:]):
            continue  # under a point drawn after it
        pixel = rows[int(y)][int(x)]
        if not near(pixel, fill, 48):
            failures.append("%s: circle at %s %s is %s, not %s"
                            % (name, x, y, pixel, fill))
    # An inequality's ends: between the root's dot and the ring, the set's
    # colour where the end is closed, white where it is open.
    for kind, x, y in re.findall(r'<circle class="(closed|open)-end" '
                                 r'cx="([^"]+)" cy="([^"]+)"', svg):
        pixel = rows[int(float(y) - 5.5)][int(float(x))]
        wanted = (153, 0, 204) if kind == "closed" else (255, 255, 255)
        if not near(pixel, wanted, 48):
            failures.append("%s: %s end at %s %s is %s, not %s"
                            % (name, kind, x, y, pixel, wanted))
    if "x e" in svg and "solution-set" not in svg and "brak rozwiazan" not in svg:
        failures.append("%s: an inequality's set not marked" % name)
    plot = re.search(r'<clipPath id="plot"><rect x="([^"]+)" y="([^"]+)" '
                     r'width="([^"]+)" height="([^"]+)"', svg)
    left, top = float(plot.group(1)), float(plot.group(2))
    right, bottom = left + float(plot.group(3)), top + float(plot.group(4))
    boxes = text_boxes(svg)
    for x, y in curve_points(svg):
        if not (left + 2 <= x <= right - 2 and top + 2 <= y <= bottom - 2):
            continue
        if any(l <= x <= r and t <= y <= b for l, t, r, b in boxes):
            continue  # under a text and its halo
        if any(abs(x - cx) < 8 and abs(y - cy) < 8 for cx, cy, _ in circles):
            continue
        # The pixel under the middle of a 2-pixel stroke, or its neighbour.
        around = [rows[int(y) + dy][int(x) + dx]
                  for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        if not any(b >= 150 and r <= 110 and g <= 110 for r, g, b in around):
            failures.append("%s: no curve at %.2f %.2f: %s"
                            % (name, x, y, rows[int(y)][int(x)]))
    return failures


def differing(first, second):
    """The share of pixels whose channels differ by more than a third."""
    count = 0
    for row_a, row_b in zip(first[2], second[2]):
        for a, b in zip(row_a, row_b):
            if max(abs(p - q) for p, q in zip(a, b)) > 85:
                count += 1
    return count / (first[0] * first[1])


def main():
    program = sys.argv[1]
    failures = []
    missing = [tool for tool in ("xmllint", "rsvg-convert", "chromium")
               if shutil.which(tool) is None]
    if missing:
        print("missing: %s (Debian: libxml2-utils w3c-sgml-lib librsvg2-bin "
              "chromium)" % " ".join(missing))
        return 1
    work = tempfile.mkdtemp()
    equations = TABLE + list(generated(45))
    for number, words in enumerate(equations):
        name = " ".join(words)
        run = subprocess.run([program, "--svg", "-"] + words,
                             capture_output=True, text=True, check=False)
        if run.returncode != 0:
            if "poza zakresem" not in run.stderr:
                failures.append("%s: %s" % (name, run.stderr.strip()))
            continue
        svg = run.stdout
        if not svg.isascii():
            failures.append("%s: not ASCII" % name)
        path = os.path.join(work, "%d.svg" % number)
        with open(path, "w", encoding="ascii") as f:
            f.write(svg)
        valid = subprocess.run(["xmllint", "--noout", "--valid", "--nonet",
                                path], capture_output=True, text=True,
                               check=False)
        if valid.returncode != 0 or valid.stderr:
            failures.append("%s: invalid: %s" % (name, valid.stderr.strip()))
        if words not in RENDERED:
            continue
        by_librsvg = os.path.join(work, "%d-librsvg.png" % number)
        by_chromium = os.path.join(work, "%d-chromium.png" % number)
        subprocess.run(["rsvg-convert", "-o", by_librsvg, path], check=True)
        subprocess.run(["chromium", "--headless", "--no-sandbox",
                        "--disable-gpu", "--hide-scrollbars",
                        "--user-data-dir=" + os.path.join(work, "profile"),
                        "--window-size=560,480",
                        "--screenshot=" + by_chromium, "file://" + path],
                       capture_output=True, check=True)
        renders = [read_png(by_librsvg), read_png(by_chromium)]
        failures += check_render(name + " (librsvg)", svg, renders[0])
        failures += check_render(name + " (Chromium)", svg, renders[1])
        share = differing(*renders)
        print("%s: the renders differ in %.2f%% of pixels" % (name, 100 * share))
        if share > 0.01:
            failures.append("%s: the renders differ in %.2f%% of pixels"
                            % (name, 100 * share))
    shutil.rmtree(work)
    for failure in failures:
        print(failure)
    print("%d documents valid, %d rendered twice; %d failures"
          % (len(equations), len(RENDERED), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
