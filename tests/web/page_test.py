#!/usr/bin/python3
"""The pupils' page in headless Chromium, against the native program.

The page is opened from the file system with every network request
refused, and driven through its fields as a pupil types, on a table of
textbook equations and generated ones (integers, decimals with a comma,
fractions, complex roots, a = 0). For each, #answer's data-exact is the
line of quadratic --exact, the lines of #solution are those of --steps
(their MathML's annotations, with fractions, roots and powers laid out
where the lines have them), and the <svg> inside #picture has the
elements, attributes and texts of the document of --exact --svg - (each
with --complex where the box is ticked). The address fills the fields
and solves on load, and follows what is typed; a coefficient that is no
number gets its alert by its field while the last solution stays, and
the next good one clears it; at 360 pixels wide the page does not scroll
sideways; printed, it is one A4 page without the fields; and it asks
nothing of a network.

With QUADRATIC_PAGE_SCREENSHOT=FILE it also saves the page solving
1 -5 6, as a phone shows it, into FILE (docs/page.png).

Usage: page_test.py build-web/web/index.html NATIVE_QUADRATIC
"""

import base64
import json
import re
import os
import random
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from urllib.parse import urlencode

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support"))
import headless_chromium  # noqa: E402

# Textbook equations: [a, b, c, complex], as a pupil types them.
TABLE = [
    ["1", "-5", "6", False],  # two integer roots
    ["1", "-3", "2", False],
    ["2", "1", "-2", False],  # roots in radicals
    ["1", "2", "1", False],  # one double root
    ["1", "0", "-4", False],  # b = 0
    ["2", "5", "0", False],  # c = 0: x taken out
    ["1", "0", "0", False],
    ["1", "1", "1", False],  # no real roots
    ["1", "2", "5", True],  # complex roots
    ["1", "0", "4", True],  # imaginary roots
    ["-1", "2", "3", False],  # opening downwards
    ["1,5", "-2,5", "1", False],  # decimal commas
    ["0,25", "1", "-0,75", True],
    ["1/2", "-1", "-4", False],  # fractions
    ["2", "-1", "-3/7", False],
    ["3", "1", "-2", False],
    ["0", "2", "-4", False],  # a = 0: the linear equation
    ["0", "0", "5", False],  # sprzeczne
    ["0", "0", "0", False],  # tozsamosciowe
    ["123456", "-654321", "1", False],  # long numbers
    ["1234567/890123", "-98765,4321", "7/1234567", True],  # long lines
]
GENERATED = 20

WIDTH = 360
POLL = 0.02  # seconds between looks at a page that is changing


def generated(count):
    """Equations of the kinds above, from a fixed seed."""
    rng = random.Random(20261231)

    def integer():
        return str(rng.randint(-20, 20))

    def decimal():
        return ("%.2f" % rng.uniform(-10, 10)).replace(".", ",")

    def fraction():
        return "%d/%d" % (rng.randint(-15, 15), rng.randint(1, 12))

    kinds = [integer, decimal, fraction]
    for number in range(count):
        a, b, c = (rng.choice(kinds)() for _ in range(3))
        if number % 5 == 4:
            a = "0"
        elif a.strip("0,-/") == "" or a.startswith("0/") or a.startswith("-0/"):
            a = "1"
        yield [a, b, c, number % 3 == 0]


def browser(profile):
    driver = headless_chromium.browser(
        profile, ("--window-size=%d,800" % WIDTH, "--hide-scrollbars"),
        # The console's messages, and every request the page makes.
        {"goog:loggingPrefs": {"browser": "ALL", "performance": "ALL"}})
    # A phone's width: the window itself is kept wider than this.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": WIDTH, "height": 800, "deviceScaleFactor": 1,
        "mobile": False})
    # Whatever the page might ask of a network is refused.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setBlockedURLs", {
        "urls": ["http://*", "https://*", "ws://*", "wss://*", "ftp://*"]})
    return driver


class Native:
    """The native program's outputs for an equation typed on the page."""

    def __init__(self, program):
        self.program = program

    def run(self, options, equation):
        a, b, c, complex_roots = equation
        # The page reads a decimal comma as the point the program reads.
        words = [w.replace(",", ".") for w in (a, b, c)]
        arguments = options + (["--complex"] if complex_roots else [])
        run = subprocess.run([self.program] + arguments + ["--"] + words,
                             capture_output=True, check=False)
        return run.stdout.decode("ascii")

    def exact_line(self, equation):
        return self.run(["--exact"], equation).split("\n")[0]

    def steps(self, equation):
        return self.run(["--steps"], equation).rstrip("\n").split("\n")

    def picture(self, equation):
        document = self.run(["--exact", "--svg", "-"], equation)
        return document if document.startswith("<?xml") else ""

    def typed(self, options, text):
        """quadratic OPTIONS -- TEXT: its standard output and error."""
        run = subprocess.run([self.program] + options + ["--", text],
                             capture_output=True, check=False)
        return run.stdout.decode("utf-8"), run.stderr.decode("utf-8")


# What the page shows, read at once.
READ_PAGE = """
const answer = document.getElementById("answer");
// Each line of the solution is a block of one element: mathematics, or
// the refusal where a is 0.
const solutionLines = [...document.querySelectorAll("#solution > .line")].map(
    block => block.children.length === 1 ? block.firstElementChild : block);
const lines = solutionLines.map(line => {
  const annotation = line.querySelector(
      ":scope > semantics > annotation[encoding='text/plain']");
  return annotation ? annotation.textContent : line.dataset.ascii;
});
// Each line of mathematics, with the layouts it holds.
const typeset = solutionLines.filter(line => line.localName === "math").map(
    line => ({
      ascii: line.querySelector("annotation").textContent,
      namespace: line.namespaceURI,
      fractions: line.getElementsByTagName("mfrac").length,
      roots: line.getElementsByTagName("msqrt").length,
      powers: line.getElementsByTagName("msup").length,
      height: line.getBoundingClientRect().height,
    }));
const svg = document.querySelector("#picture > svg");
return {
  exact: answer.dataset.exact ?? null,
  solved: answer.dataset.for ?? null,
  lines: lines,
  typeset: typeset,
  svg: svg ? new XMLSerializer().serializeToString(svg) : "",
  pictureChildren: document.getElementById("picture").childElementCount,
  alerts: ["a", "b", "c"].map(name => {
    const alert = document.getElementById(name + "-error");
    return alert.getAttribute("role") === "alert" ? alert.textContent
                                                  : "no alert element";
  }),
  search: location.search,
  equationAlert: document.getElementById("equation-error").textContent,
  fields: ["a", "b", "c"].map(id => document.getElementById(id).value),
  complex: document.getElementById("complex").checked,
  scrollWidth: document.documentElement.scrollWidth,
  viewport: document.documentElement.clientWidth,
};
"""


def tree_of(text):
    """An SVG document as nested (tag, attributes, text, children)."""
    def node(element):
        return (element.tag, dict(element.attrib), (element.text or "").strip(),
                [node(child) for child in element],
                (element.tail or "").strip())
    return node(ElementTree.fromstring(text.encode("utf-8")))


def open_page(driver, url):
    from selenium.webdriver.support.ui import WebDriverWait
    driver.get(url)
    WebDriverWait(driver, 20, POLL).until(lambda d: d.execute_script(
        "return document.body.dataset.ready === 'true'"))


def type_equation(driver, equation):
    """Types each coefficient into its field as a pupil would."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    for name, text in zip("abc", equation[:3]):
        field = driver.find_element(By.ID, name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        field.send_keys(text)
    box = driver.find_element(By.ID, "complex")
    if box.is_selected() != equation[3]:
        box.send_keys(Keys.SPACE)


def wait_solved(driver, typed):
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.support.ui import WebDriverWait
    try:
        WebDriverWait(driver, 10, POLL).until(lambda d: d.execute_script(
            "return document.getElementById('answer').dataset.for") == typed)
    except TimeoutException:
        pass
    return driver.execute_script(READ_PAGE)


def wait_address(driver, search):
    """The address once it follows the fields, which it does shortly."""
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.support.ui import WebDriverWait
    try:
        WebDriverWait(driver, 5, POLL).until(
            lambda d: d.execute_script("return location.search") == search)
    except TimeoutException:
        pass
    return driver.execute_script("return location.search")


MATHML = "http://www.w3.org/1998/Math/MathML"


def check_typeset(typeset):
    """Each line of mathematics laid out in two dimensions where its ASCII
    line has a fraction, a root or a power."""
    failures = []
    for line in typeset:
        text = line["ascii"]
        wanted = [("fractions", "/" in text.replace(" / ", "")),
                  ("roots", "sqrt(" in text), ("powers", "^" in text)]
        missing = [name for name, needed in wanted
                   if needed and line[name] == 0]
        if line["namespace"] != MATHML:
            missing.append("the MathML namespace")
        if text != "" and line["height"] <= 0:
            missing.append("a height on the page")
        if missing:
            failures.append("%r typeset without %s" % (text, ", ".join(missing)))
    return failures


def check_shown(page, equation, native):
    """What the page shows for an equation against the native program."""
    failures = []
    typed = " ".join(equation[:3])
    if page["solved"] != typed:
        return ["not solved: #answer is for %r" % page["solved"]]
    if page["exact"] != native.exact_line(equation):
        failures.append("data-exact %r, --exact %r"
                        % (page["exact"], native.exact_line(equation)))
    steps = native.steps(equation)
    if page["lines"] != steps:
        first = next((i for i, (p, n) in enumerate(zip(page["lines"], steps))
                      if p != n), min(len(page["lines"]), len(steps)))
        failures.append("solution line %d: %r, --steps %r" % (
            first + 1, page["lines"][first:first + 1], steps[first:first + 1]))
    failures += check_typeset(page["typeset"])
    document = native.picture(equation)
    if document == "":
        if page["pictureChildren"] != 0:
            failures.append("a picture where --svg - draws none")
    elif page["svg"] == "" or tree_of(page["svg"]) != tree_of(document):
        failures.append("the inline SVG is not the document of --svg -")
    if any(page["alerts"]):
        failures.append("alerts on good coefficients: %r" % page["alerts"])
    if page["scrollWidth"] > WIDTH:
        failures.append("scrolls sideways: %d px wide" % page["scrollWidth"])
    return failures


def check_equations(driver, index, native, equations):
    """Each equation typed into the page opened once."""
    failed = 0
    open_page(driver, index)
    for equation in equations:
        type_equation(driver, equation)
        page = wait_solved(driver, " ".join(equation[:3]))
        failures = check_shown(page, equation, native)
        expected = {"a": equation[0], "b": equation[1], "c": equation[2]}
        if equation[3]:
            expected["complex"] = "1"
        search = wait_address(driver, "?" + urlencode(expected))
        if search != "?" + urlencode(expected):
            failures.append("address %r" % search)
        if failures:
            failed += 1
            print("typed: %r" % (equation,))
            for failure in failures:
                print("  " + failure)
    return failed


def check_address(driver, index, native):
    """The address fills the fields and solves on load."""
    failed = 0
    for equation in ([["1", "-5", "6", False], ["1", "2", "5", True],
                      ["1,5", "1/3", "-2", False], ["0", "3", "1", False]]):
        query = {"a": equation[0], "b": equation[1], "c": equation[2]}
        if equation[3]:
            query["complex"] = "1"
        open_page(driver, index + "?" + urlencode(query))
        page = wait_solved(driver, " ".join(equation[:3]))
        failures = check_shown(page, equation, native)
        if page["fields"] != equation[:3] or page["complex"] != equation[3]:
            failures.append("fields %r, complex %r"
                            % (page["fields"], page["complex"]))
        if failures:
            failed += 1
            print("address: %r" % (query,))
            for failure in failures:
                print("  " + failure)
    return failed


# A coefficient that is no number, typed after a good equation: its alert
# by its field, the last solution kept; then a good one clears the alert.
BAD = [
    ("b", "x", "Błąd: współczynnik b nie jest liczbą"),
    ("a", "1,5,2", "Błąd: współczynnik a nie jest liczbą"),
    ("c", "2/0", "Błąd: współczynnik c nie jest liczbą"),
    ("b", "1e99999", "Błąd: współczynnik b poza zakresem"),
]


def check_bad_coefficients(driver, index, native):
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    failed = 0
    good = ["1", "-3", "2", False]
    for name, text, message in BAD:
        open_page(driver, index)
        type_equation(driver, good)
        wait_solved(driver, "1 -3 2")
        field = driver.find_element(By.ID, name)
        field.send_keys(Keys.CONTROL, "a")
        # What its first characters solved is what the last one must keep.
        field.send_keys(text[:-1])
        before = driver.execute_script(READ_PAGE)
        field.send_keys(text[-1])
        bad = driver.execute_script(READ_PAGE)
        failures = []
        alert = bad["alerts"]["abc".index(name)]
        if alert != message:
            failures.append("alert %r, not %r" % (alert, message))
        others = [a for i, a in enumerate(bad["alerts"]) if i != "abc".index(name)]
        if any(others):
            failures.append("alerts by the other fields: %r" % others)
        for kept in ("exact", "solved", "lines", "svg"):
            if bad[kept] != before[kept]:
                failures.append("the last solution's %s changed" % kept)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(good["abc".index(name)])
        after = wait_solved(driver, "1 -3 2")
        if any(after["alerts"]):
            failures.append("alert left after a good coefficient: %r"
                            % after["alerts"])
        failures += check_shown(after, good, native)
        if failures:
            failed += 1
            print("bad %s = %r" % (name, text))
            for failure in failures:
                print("  " + failure)
    return failed


# Equations typed as text into their own field: [text, complex].
TYPED = [
    ["x^2 - 5x + 6 = 0", False],
    ["(x - 1)(x + 2) = 4", False],
    ["x(x - 3) = 4", False],
    ["(x + 1)\u00b2 = 2x + 5", False],
    ["1,5x^2 = 6", False],
    ["1/2x^2 + x = 0", False],
    ["x^2 + x + 1 = 0", True],
    ["2x + 1 = x - 3", False],
    ["(x + 1)^2 = x^2 + 2x + 1", False],
    ["x = x + 1", False],
    # Inequalities: the set as the answer, the steps and the set's marks.
    ["x^2 - 5x + 6 > 0", False],
    ["-x^2 + 4 <= 0", False],
    ["x^2 - 3x + 1 < 0", False],
    ["2x \u2265 3 - x", False],
]

# Malformed texts, each typed after a good one: its refusal under the
# field as the program writes it, the last solution kept (none of their
# beginnings is an equation or an inequality, which the page would solve
# as it is typed).
TYPED_BAD = ["x^2 + 3y = 0", "(x - 1)(x + 2)(x + 3) = 0", "x\u00b2 \u2264 = 4",
             "(x + 1 = 0"]


def type_text(driver, text, complex_roots):
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    field = driver.find_element(By.ID, "equation")
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(Keys.DELETE)
    field.send_keys(text)
    box = driver.find_element(By.ID, "complex")
    if box.is_selected() != complex_roots:
        box.send_keys(Keys.SPACE)


def check_typed_shown(page, text, complex_roots, native):
    """What the page shows for an equation's text against the program run
    with that text as its argument."""
    options = ["--complex"] if complex_roots else []
    if page["solved"] != text:
        return ["not solved: #answer is for %r" % page["solved"]]
    failures = []
    line = native.typed(options, text)[0].split("\n")[0]
    if page["exact"] != line:
        failures.append("data-exact %r, the program %r" % (page["exact"], line))
    steps = native.typed(["--steps"] + options, text)[0].rstrip("\n").split("\n")
    if page["lines"] != steps:
        failures.append("solution %r, --steps %r" % (page["lines"], steps))
    failures += check_typeset(page["typeset"])
    document = native.typed(["--svg", "-"] + options, text)[0]
    if not document.startswith("<?xml"):
        if page["pictureChildren"] != 0:
            failures.append("a picture where --svg - draws none")
    elif page["svg"] == "" or tree_of(page["svg"]) != tree_of(document):
        failures.append("the inline SVG is not the document of --svg -")
    if page["equationAlert"] != "":
        failures.append("a refusal of a good text: %r" % page["equationAlert"])
    return failures


def check_typed(driver, index, native):
    failed = 0
    open_page(driver, index)
    for text, complex_roots in TYPED:
        type_text(driver, text, complex_roots)
        page = wait_solved(driver, text)
        failures = check_typed_shown(page, text, complex_roots, native)
        if failures:
            failed += 1
            print("typed text: %r" % text)
            for failure in failures:
                print("  " + failure)
    for text in TYPED_BAD:
        type_text(driver, "x^2 = 4", False)
        before = wait_solved(driver, "x^2 = 4")
        type_text(driver, text, False)
        from selenium.common.exceptions import TimeoutException
        from selenium.webdriver.support.ui import WebDriverWait
        try:
            WebDriverWait(driver, 10, POLL).until(lambda d: d.execute_script(
                "return document.getElementById('equation-error')"
                ".textContent") != "")
        except TimeoutException:
            pass
        bad = driver.execute_script(READ_PAGE)
        failures = []
        refusal = native.typed([], text)[1]
        if bad["equationAlert"] != refusal:
            failures.append("refusal %r, the program's %r"
                            % (bad["equationAlert"], refusal))
        for kept in ("exact", "solved", "lines", "svg"):
            if bad[kept] != before[kept]:
                failures.append("the last solution's %s changed" % kept)
        if failures:
            failed += 1
            print("bad text: %r" % text)
            for failure in failures:
                print("  " + failure)
    # The address holds the text typed last, and opens a text again.
    query = {"equation": "(x - 1)(x + 2) = 4"}
    last = "?" + urlencode({"equation": TYPED_BAD[-1]})
    search = wait_address(driver, last)
    if search != last:
        failed += 1
        print("address after a text: %r" % search)
    open_page(driver, index + "?" + urlencode(query))
    page = wait_solved(driver, query["equation"])
    failures = check_typed_shown(page, query["equation"], False, native)
    if failures:
        failed += 1
        print("address: %r" % query)
        for failure in failures:
            print("  " + failure)
    return failed


# Printed, the page is the equation, its solution and its picture on one
# A4 page, without the fields.
PRINTED = [["2", "1", "-2", False], ["1", "2", "5", True],
           ["1234567/890123", "-98765,4321", "7/1234567", True],
           ["0", "2", "-4", False]]

READ_PRINTED = """
const shown = id => getComputedStyle(document.getElementById(id)).display
    !== "none";
return {form: shown("coefficients"), solution: shown("solution"),
        picture: document.querySelector("#picture svg") === null ||
                 shown("picture")};
"""


def check_print(driver, index):
    failed = 0
    for equation in PRINTED:
        query = {"a": equation[0], "b": equation[1], "c": equation[2]}
        if equation[3]:
            query["complex"] = "1"
        open_page(driver, index + "?" + urlencode(query))
        pdf = base64.b64decode(driver.execute_cdp_cmd(
            "Page.printToPDF", {"preferCSSPageSize": True})["data"])
        pages = len(re.findall(rb"/Type\s*/Page\b(?!s)", pdf))
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"media": "print"})
        shown = driver.execute_script(READ_PRINTED)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        failures = []
        if pages != 1:
            failures.append("printed on %d pages" % pages)
        if shown["form"]:
            failures.append("the fields printed")
        if not shown["solution"] or not shown["picture"]:
            failures.append("the solution or the picture not printed")
        if failures:
            failed += 1
            print("printed: %r" % (query,))
            for failure in failures:
                print("  " + failure)
    return failed


def check_controls(driver, index):
    """Every control labelled, and Tab going through the equation, a, b, c
    and the box in turn."""
    from selenium.webdriver.common.keys import Keys
    open_page(driver, index)
    unlabelled = driver.execute_script("""
        return [...document.querySelectorAll("input, select, textarea, button")]
            .filter(control => control.labels.length === 0 ||
                               control.labels[0].textContent.trim() === "")
            .map(control => control.id);""")
    order = []
    driver.execute_script("document.activeElement.blur()")
    for _ in range(5):
        driver.switch_to.active_element.send_keys(Keys.TAB)
        order.append(driver.switch_to.active_element.get_attribute("id"))
    failures = []
    if unlabelled:
        failures.append("controls without a label: %r" % unlabelled)
    if order != ["equation", "a", "b", "c", "complex"]:
        failures.append("Tab goes through %r" % order)
    for failure in failures:
        print("controls: " + failure)
    return len(failures)


def check_requests(driver):
    """No script error, and nothing asked of a network: every request the
    page made was for a file beside it."""
    failed = 0
    for entry in driver.get_log("browser"):
        if entry["level"] == "SEVERE":
            failed += 1
            print("browser: " + entry["message"])
    for entry in driver.get_log("performance"):
        event = json.loads(entry["message"])["message"]
        if event["method"] != "Network.requestWillBeSent":
            continue
        # The browser's own pages load what they load.
        if not event["params"].get("documentURL", "").startswith("file:"):
            continue
        url = event["params"]["request"]["url"]
        if not url.startswith(("file:", "data:")):
            failed += 1
            print("a request beyond the page's files: " + url)
    return failed


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1])
        return 2
    index = "file://" + os.path.abspath(sys.argv[1])
    native = Native(os.path.abspath(sys.argv[2]))
    missing = headless_chromium.missing_tools()
    if missing:
        needed = ("missing: %s (Debian: chromium chromium-driver "
                  "python3-selenium)" % " ".join(missing))
        if os.environ.get("CI") == "true":
            print(needed)
            return 1
        print("skipped: the page's test; " + needed)
        return 77
    from selenium.common.exceptions import TimeoutException
    work = tempfile.mkdtemp()
    driver = browser(os.path.join(work, "profile"))
    equations = TABLE + list(generated(GENERATED))
    failed = 0
    try:
        open_page(driver, index)
        viewport = driver.execute_script(
            "return document.documentElement.clientWidth")
        if viewport != WIDTH:
            print("the page is %d px wide, not %d" % (viewport, WIDTH))
            return 1
        failed += check_equations(driver, index, native, equations)
        failed += check_address(driver, index, native)
        failed += check_bad_coefficients(driver, index, native)
        failed += check_typed(driver, index, native)
        failed += check_print(driver, index)
        failed += check_controls(driver, index)
        failed += check_requests(driver)
        # The picture of the page that README shows, where one is asked for.
        screenshot = os.environ.get("QUADRATIC_PAGE_SCREENSHOT")
        if screenshot:
            open_page(driver, index + "?a=1&b=-5&c=6")
            driver.save_screenshot(screenshot)
    except TimeoutException:
        print("the page did not start: %s" % driver.current_url)
        failed += 1
    finally:
        driver.quit()
        shutil.rmtree(work)
    print("%d equations typed, 4 opened by address, %d bad coefficients, "
          "%d texts and %d bad ones, %d printed; %d failed"
          % (len(equations), len(BAD), len(TYPED), len(TYPED_BAD),
             len(PRINTED), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
