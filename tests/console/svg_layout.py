#!/usr/bin/python3
"""The layout of the program's SVG pictures, as a reader sees it.

Each document is loaded once in headless Chromium, which gives the boxes
of its texts (by their classes: title, axis-name, tick-x, tick-y, label,
legend, halo), of its points (circle.point) and samples of its curve
(path.curve) at least every pixel. In it no two labels touch, no label
covers a tick number, the title, an axis name, a legend line, a point or
the curve, every text lies on the canvas, each axis has at least three
tick numbers and none in the exponent form. The same document drawn by
librsvg has no curve pixel in any label's box and no more than 24 white
rows above or below the drawing.

Usage: svg_layout.py QUADRATIC
"""

import base64
import os
import random
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support"))
import headless_chromium  # noqa: E402

# Textbook cases, and those where points meet or lie far apart.
TABLE = [
    ["1", "-5", "6"],  # roots one apart, W just under them
    ["1", "-6", "7"],
    ["1", "2", "1"],  # delta = 0: x0 and W coincide
    ["1", "0", "-4"],  # b = 0: W and (0, c) coincide
    ["2", "5", "0"],  # c = 0: a root and (0, 0)
    ["1", "0", "0"],  # the root, W and (0, c) coincide
    ["1", "1", "1"],  # no real roots
    ["123456", "-654321", "1"],  # long tick numbers, a root near 0
    ["1", "-10000", "1"],
    ["3", "0", "-2"],
    ["3", "2", "-1"],
    ["-1", "2", "3"],  # opening downwards
    ["1", "-14", "48"],
    ["--exact", "1/2", "-1", "-4"],
    ["--exact", "2", "-1", "-3/7"],  # roots in radicals: long labels
    ["--double", "1e-300", "1e300", "1"],  # points beyond the picture
    ["--exact", "--complex", "1", "0", "-2"],
    # Inequalities: their sets marked on the x axis, with open and closed
    # ends, a single point, every number.
    ["x^2 - 5x + 6 > 0"],
    ["3 + 2x - x^2 >= 0"],
    ["x^2 - 2x + 1 <= 0"],
    ["x^2 - 3x + 1 < 0"],
    ["x^2 + 1 > 0"],
]
ARITHMETICS = [[], ["--double"], ["--exact"]]
GENERATED = 44

CLASSES = {"title", "axis-name", "tick-x", "tick-y", "label", "legend",
           "halo"}
# A label may not touch another: boxes at least this far apart.
LABEL_GAP = 1.0
# White rows allowed above the first drawing and below the last.
EMPTY_BAND = 24
# A pixel of librsvg's render is the curve's where no channel is farther
# than this from the curve's colour (an anti-aliased edge is not).
CURVE_TOLERANCE = 64


def textbook_number(rng, exact):
    """An integer, a decimal of one digit or (exact) a fraction."""
    kind = rng.random()
    if kind < 0.5:
        return Fraction(rng.randint(-12, 12))
    if kind < 0.75 or not exact:
        return Fraction(rng.randint(-99, 99), 10)
    return Fraction(rng.randint(-9, 9), rng.randint(2, 9))


def typed(number):
    """As a pupil types it: a decimal where it has one, else a fraction."""
    if number.denominator == 1:
        return str(number.numerator)
    if 10000 % number.denominator == 0:
        return ("%.4f" % number).rstrip("0")
    return "%d/%d" % (number.numerator, number.denominator)


def generated(count):
    """Equations as a textbook has them, in each arithmetic by turns:
    half of them a whole a times (x - r1)(x - r2) of whole or half roots
    (or thirds, exact), a double root among them, the others of small
    coefficients."""
    rng = random.Random(20261231)
    for i in range(count):
        options = ARITHMETICS[i % 3]
        exact = options == ["--exact"]
        if i % 2 == 0:
            a = Fraction(rng.choice([-3, -2, -1, 1, 2, 3, 4, 5]))
            roots = [Fraction(rng.randint(-12, 12), rng.choice(
                [1, 2, 3] if exact else [1, 2])) for _ in range(2)]
            if i % 8 == 0:
                roots[1] = roots[0]
            b, c = -a * sum(roots), a * roots[0] * roots[1]
        else:
            a = Fraction(0)
            while a == 0:
                a = textbook_number(rng, exact)
            b, c = textbook_number(rng, exact), textbook_number(rng, exact)
        yield options + [typed(a), typed(b), typed(c)]


# In the loaded document: the canvas, every text's screen box, every
# point's box and the curve sampled at least every half pixel, where its
# clip path lets it show; all in pixels from the canvas's corner.
MEASURE = """
const root = document.documentElement;
const origin = root.getBoundingClientRect();
function box(element) {
  const r = element.getBoundingClientRect();
  return [r.left - origin.left, r.top - origin.top,
          r.right - origin.left, r.bottom - origin.top];
}
function clipRects(path) {
  const match = /url\\(#([^)]+)\\)/.exec(path.getAttribute('clip-path') || '');
  if (!match) return null;
  const clip = document.getElementById(match[1]);
  return [...clip.children].map(shape => shape.getBBox());
}
const texts = [...document.querySelectorAll('text')].map(text => ({
  classes: (text.getAttribute('class') || '').split(/\\s+/).filter(c => c),
  content: text.textContent,
  box: box(text),
  place: ['x', 'y', 'transform', 'text-anchor', 'font-size']
      .map(name => text.getAttribute(name)),
}));
const points = [...document.querySelectorAll('circle.point')].map(box);
const curve = [];
let curveColour = null;
for (const path of document.querySelectorAll('path.curve')) {
  curveColour = getComputedStyle(path).stroke;
  const length = path.getTotalLength();
  const matrix = path.getScreenCTM();
  const scale = Math.max(Math.hypot(matrix.a, matrix.b),
                         Math.hypot(matrix.c, matrix.d));
  const steps = Math.ceil(length * scale / 0.5);
  const clip = clipRects(path);
  for (let i = 0; i <= steps; i++) {
    const p = path.getPointAtLength(length * i / Math.max(steps, 1));
    if (clip && !clip.some(r => p.x >= r.x && p.x <= r.x + r.width &&
                                p.y >= r.y && p.y <= r.y + r.height))
      continue;
    const s = p.matrixTransform(matrix);
    curve.push([s.x - origin.left, s.y - origin.top]);
  }
}
return {canvas: [origin.width, origin.height], texts, points, curve,
        curveColour};
"""

# librsvg's render, decoded by the browser: for each row whether it is
# wholly white, and for each box the pixels near the curve's colour.
READ_RENDER = """
const [png, boxes, colour, tolerance, done] = arguments;
const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                  {colorSpaceConversion: 'none', premultiplyAlpha: 'none'})
  .then(image => {
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const at = (x, y) => data.subarray(4 * (y * image.width + x),
                                       4 * (y * image.width + x) + 3);
    const whiteRows = [];
    for (let y = 0; y < image.height; y++) {
      let white = true;
      for (let x = 0; x < image.width && white; x++)
        white = at(x, y).every(v => v === 255);
      whiteRows.push(white);
    }
    const curvePixels = boxes.map(([left, top, right, bottom]) => {
      const found = [];
      for (let y = Math.max(0, Math.ceil(top - 0.5));
           y <= Math.min(image.height - 1, Math.floor(bottom - 0.5)); y++)
        for (let x = Math.max(0, Math.ceil(left - 0.5));
             x <= Math.min(image.width - 1, Math.floor(right - 0.5)); x++)
          if (colour && at(x, y).every((v, i) =>
                  Math.abs(v - colour[i]) <= tolerance))
            found.push([x, y]);
      return found;
    });
    done({size: [image.width, image.height], whiteRows, curvePixels});
  }, error => done({error: String(error)}));
"""


def shown(text):
    left, top, right, bottom = text["box"]
    return "%s %r [%.1f %.1f .. %.1f %.1f]" % (
        " ".join(text["classes"]) or "(no class)",
        text["content"], left, top, right, bottom)


def shown_box(name, box):
    return "%s [%.1f %.1f .. %.1f %.1f]" % ((name,) + tuple(box))


def gap(a, b):
    """The distance between two boxes along the axis they are apart on;
    negative where they overlap."""
    return max(b[0] - a[2], a[0] - b[2], b[1] - a[3], a[1] - b[3])


def overlap(a, b):
    return gap(a, b) < 0


def holds(box, point):
    x, y = point
    return box[0] < x < box[2] and box[1] < y < box[3]


def check_classes(texts):
    failures = []
    for i, text in enumerate(texts):
        if len(text["classes"]) != 1 or text["classes"][0] not in CLASSES:
            failures.append(("a text without exactly one known class",
                             [shown(text)]))
        elif text["classes"] == ["halo"]:
            following = texts[i + 1] if i + 1 < len(texts) else None
            if (following is None or following["classes"] == ["halo"]
                    or following["content"] != text["content"]
                    or following["place"] != text["place"]):
                failures.append(("a halo not under the same text",
                                 [shown(text)] +
                                 ([shown(following)] if following else [])))
    return failures


def check_layout(page):
    """The properties read from Chromium's boxes, as (property, boxes)."""
    texts = [t for t in page["texts"] if t["classes"] != ["halo"]]
    by_class = {name: [t for t in texts if t["classes"] == [name]]
                for name in CLASSES}
    labels = by_class["label"]
    failures = check_classes(page["texts"])
    if not page["points"]:
        failures.append(("no circle.point", []))
    if not page["curve"]:
        failures.append(("no path.curve on the canvas", []))
    for i, first in enumerate(labels):
        for second in labels[i + 1:]:
            if gap(first["box"], second["box"]) < LABEL_GAP:
                failures.append(("two labels touch or overlap",
                                 [shown(first), shown(second)]))
    others = (by_class["tick-x"] + by_class["tick-y"] + by_class["title"] +
              by_class["axis-name"] + by_class["legend"])
    for label in labels:
        for other in others:
            if overlap(label["box"], other["box"]):
                failures.append(("a label overlaps another text",
                                 [shown(label), shown(other)]))
        for point in page["points"]:
            if overlap(label["box"], point):
                failures.append(("a label covers a point",
                                 [shown(label), shown_box("point", point)]))
        inside = [p for p in page["curve"] if holds(label["box"], p)]
        if inside:
            failures.append(("a label holds the curve (Chromium)",
                             [shown(label), "%d samples, the first at %.1f %.1f"
                              % ((len(inside),) + tuple(inside[0]))]))
    width, height = page["canvas"]
    for text in texts:
        left, top, right, bottom = text["box"]
        if left < 0 or top < 0 or right > width or bottom > height:
            failures.append(("a text beyond the canvas %gx%g" % (width, height),
                             [shown(text)]))
    for axis in ("tick-x", "tick-y"):
        ticks = by_class[axis]
        if len(ticks) < 3:
            failures.append(("fewer than three %s numbers" % axis,
                             [shown(t) for t in ticks]))
        for tick in ticks:
            if "e+" in tick["content"] or "e-" in tick["content"]:
                failures.append(("a tick number in the exponent form",
                                 [shown(tick)]))
    return failures


def check_render(page, render):
    """The properties read from librsvg's pixels."""
    if "error" in render:
        return [("librsvg's render unreadable: " + render["error"], [])]
    failures = []
    if render["size"] != [round(v) for v in page["canvas"]]:
        failures.append(("librsvg drew %dx%d, Chromium's canvas is %gx%g"
                         % tuple(render["size"] + page["canvas"]), []))
    rows = render["whiteRows"]
    if all(rows):
        return failures + [("librsvg drew nothing", [])]
    above = rows.index(False)
    below = rows[::-1].index(False)
    for band, where in ((above, "above the first drawing"),
                        (below, "below the last drawing")):
        if band > EMPTY_BAND:
            failures.append(("%d white rows %s (librsvg)" % (band, where), []))
    labels = [t for t in page["texts"] if t["classes"] == ["label"]]
    for label, pixels in zip(labels, render["curvePixels"]):
        if pixels:
            failures.append(("a label holds the curve's pixels (librsvg)",
                             [shown(label), "%d pixels, the first at %d %d"
                              % ((len(pixels),) + tuple(pixels[0]))]))
    return failures


def curve_colour(css):
    """rgb(r, g, b) as Chromium computes it, as a triple."""
    if not css or not css.startswith("rgb"):
        return None
    return [int(float(v)) for v in css[css.index("(") + 1:-1].split(",")[:3]]


def check_document(driver, work, number, words, program):
    run = subprocess.run([program, "--svg", "-"] + words,
                         capture_output=True, check=False)
    if run.returncode != 0 or not run.stdout:
        return [("no document: status %d, %s"
                 % (run.returncode, run.stderr.decode(errors="replace")
                    .strip()), [])]
    path = os.path.join(work, "%d.svg" % number)
    with open(path, "wb") as f:
        f.write(run.stdout)
    png = os.path.join(work, "%d.png" % number)
    subprocess.run(["rsvg-convert", "-o", png, path], check=True)
    driver.get("file://" + path)
    page = driver.execute_script(MEASURE)
    failures = check_layout(page)
    labels = [t["box"] for t in page["texts"] if t["classes"] == ["label"]]
    with open(png, "rb") as f:
        encoded = base64.b64encode(f.read()).decode("ascii")
    render = driver.execute_async_script(
        READ_RENDER, encoded, labels, curve_colour(page["curveColour"]),
        CURVE_TOLERANCE)
    return failures + check_render(page, render)


def main():
    program = os.path.abspath(sys.argv[1])
    missing = headless_chromium.missing_tools("rsvg-convert")
    if missing:
        needed = ("missing: %s (Debian: chromium chromium-driver "
                  "python3-selenium librsvg2-bin)" % " ".join(missing))
        if os.environ.get("CI") == "true":
            print(needed)
            return 1
        print("skipped: the pictures' layout test; " + needed)
        return 77
    work = tempfile.mkdtemp()
    driver = headless_chromium.browser(
        os.path.join(work, "profile"),
        ("--window-size=800,700", "--hide-scrollbars"))
    equations = TABLE + list(generated(GENERATED))
    failed = 0
    try:
        for number, words in enumerate(equations):
            failures = check_document(driver, work, number, words, program)
            if failures:
                failed += 1
                print("quadratic --svg - " + " ".join(words))
                for name, boxes in failures:
                    print("  " + name)
                    for box in boxes:
                        print("    " + box)
    finally:
        driver.quit()
        shutil.rmtree(work)
    print("%d documents checked, %d failed" % (len(equations), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
