#!/usr/bin/python3
"""The npm package in headless Chromium: imported as an ES module from a
page served over HTTP, its single calls give the native library's roots
bit for bit on one equation of each kind, format and form of the
reference (tests/web/npm_reference.cpp), and its arrays what its single
calls give. Skipped (status 77) without Chromium, its driver or
selenium, but where CI=true, where it fails.

Usage: /usr/bin/python3 npm_browser.py PACKAGE_DIR REFERENCE_FILE
"""

import functools
import http.server
import os
import shutil
import struct
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support"))
import headless_chromium  # noqa: E402

# In the page: each equation solved by the function of its format and
# form, its roots as the bits of doubles (a float32 root is exact as a
# double); then the arrays of each format and form against those calls.
SOLVE = """
const [equations, done] = [arguments[0], arguments[arguments.length - 1]];
const bits = (x) => {
  if (Number.isNaN(x)) return "nan";
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, x);
  return view.getBigUint64(0).toString(16).padStart(16, "0");
};
const value = (hex) => {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt("0x" + hex));
  return view.getFloat64(0);
};
import("/package/index.js").then((q) => {
  const single = { "d r": q.roots, "d c": q.complexRoots,
                   "f r": q.rootsf, "f c": q.complexRootsf };
  const array = { "d r": q.rootsArray, "d c": q.complexRootsArray,
                  "f r": q.rootsfArray, "f c": q.complexRootsfArray };
  const flat = (r) => typeof r.x1 === "number"
      ? [r.count, bits(r.x1), bits(r.x2)]
      : [r.count, bits(r.x1.re), bits(r.x1.im), bits(r.x2.re), bits(r.x2.im)];
  const results = equations.map(({ key, a, b, c }) =>
      flat(single[key](value(a), value(b), value(c))));
  const arraysDiffer = [];
  for (const key of Object.keys(array)) {
    const View = key[0] === "d" ? Float64Array : Float32Array;
    const mine = equations.filter((e) => e.key === key);
    const [a, b, c] = ["a", "b", "c"].map(
        (k) => View.from(mine, (e) => value(e[k])));
    const got = array[key](a, b, c);
    mine.forEach((e, i) => {
      const at = typeof got.x1.re === "undefined"
          ? { count: got.count[i], x1: got.x1[i], x2: got.x2[i] }
          : { count: got.count[i],
              x1: { re: got.x1.re[i], im: got.x1.im[i] },
              x2: { re: got.x2.re[i], im: got.x2.im[i] } };
      const alone = single[key](a[i], b[i], c[i]);
      if (JSON.stringify(flat(at)) !== JSON.stringify(flat(alone)))
        arraysDiffer.push(key + " " + e.a + " " + e.b + " " + e.c);
    });
  }
  done({ results, arraysDiffer });
}, (error) => done({ error: String(error) }));
"""


def one_of_each(reference_file):
    """The first equation of each kind, format and form, as the reference
    gives it: its coefficients' bits and the native roots."""
    chosen = {}
    with open(reference_file) as f:
        next(f)  # the version
        for line in f:
            kind, fmt, form, a, b, c, count, x1, x2 = line.split()
            chosen.setdefault((kind, fmt, form),
                              (fmt + " " + form, a, b, c, int(count), x1, x2))
    return list(chosen.values())


def double_bits(hex_bits, fmt):
    """A root's bits as a double's, "nan" for any NaN."""
    if fmt == "d":
        value = struct.unpack(">d", bytes.fromhex(hex_bits))[0]
    else:
        value = struct.unpack(">f", bytes.fromhex(hex_bits))[0]
    if value != value:
        return "nan"
    return struct.pack(">d", value).hex()


def expected_form(key, count, x1, x2):
    """The package's documented form of the C interface's parts."""
    fmt, form = key.split()
    first, second = double_bits(x1, fmt), double_bits(x2, fmt)
    if form == "r":
        return [count, first, second]
    zero = struct.pack(">d", 0.0).hex()
    if count == 3:
        negated = struct.pack(">d", -struct.unpack(
            ">d", bytes.fromhex(second))[0]).hex()
        return [count, first, negated, first, second]
    if count > 0:
        return [count, first, zero, second, zero]
    return [count, "nan", "nan", "nan", "nan"]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(package_dir):
    root = tempfile.mkdtemp()
    os.symlink(os.path.abspath(package_dir), os.path.join(root, "package"))
    with open(os.path.join(root, "index.html"), "w") as f:
        f.write("<!DOCTYPE html><title>quadratic-roots</title>\n")
    handler = functools.partial(QuietHandler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, root


def main():
    package_dir, reference_file = sys.argv[1:3]
    missing = headless_chromium.missing_tools()
    if missing:
        needed = ("missing: %s (Debian: chromium chromium-driver "
                  "python3-selenium)" % " ".join(missing))
        if os.environ.get("CI") == "true":
            print(needed)
            return 1
        print("skipped: the npm package in the browser; " + needed)
        return 77
    equations = one_of_each(reference_file)
    server, root = serve(package_dir)
    profile = tempfile.mkdtemp()
    # No network but the page's own server on the loopback.
    driver = headless_chromium.browser(
        profile, resolver_rules="MAP * ~NOTFOUND, EXCLUDE 127.0.0.1")
    try:
        driver.get("http://127.0.0.1:%d/index.html" % server.server_port)
        page = driver.execute_async_script(
            SOLVE, [{"key": k, "a": a, "b": b, "c": c}
                    for k, a, b, c, _, _, _ in equations])
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(root)
        shutil.rmtree(profile)
    if "error" in page:
        print("the package did not load: " + page["error"])
        return 1
    failed = 0
    for (key, a, b, c, count, x1, x2), got in zip(equations, page["results"]):
        expected = expected_form(key, count, x1, x2)
        if got != expected:
            failed += 1
            print("%s %s %s %s: got %s, expected %s" % (key, a, b, c, got,
                                                        expected))
    for equation in page["arraysDiffer"]:
        failed += 1
        print("array differs from its single call: " + equation)
    print("%d equations solved in the browser, %d failed"
          % (len(equations), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
