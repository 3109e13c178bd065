#!/usr/bin/python3
"""Prints what the pupils' page costs, in headless Chromium: its weight as
loaded (every file of build-web/web/, whole and gzip-compressed), the
time from opening it with an equation in its address to that equation
solved on the page, and the time of one solve as the pupil types (the
answer, the worked solution in MathML and the picture, as the page asks
for them at each key), median and slowest of many.

Usage: bench/page.py [build-web/web]
"""

import gzip
import os
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SOLVES = 200
LOADS = 10
EQUATIONS = [("1", "-5", "6", 0), ("1/2", "-1", "-4", 0), ("1", "2", "5", 1),
             ("1,5", "-0,3", "-2", 0), ("3", "0", "2", 1)]

# One solve as the page makes it at a key: the three parts of the solver.
SOLVE_TIMES = """
const [equations, count, done] = [arguments[0], arguments[1], arguments[2]];
createSolver().then((solver) => {
  const part = (name) =>
    solver.cwrap(name, "string", ["string", "string", "string", "number"]);
  const parts = ["page_answer", "page_solution", "page_picture"].map(part);
  const times = [];
  for (let i = 0; i < count; ++i) {
    const [a, b, c, complex] = equations[i % equations.length];
    const start = performance.now();
    for (const solve of parts)
      solve(a, b, c, complex);
    times.push(performance.now() - start);
  }
  done(times);
});
"""

# From the start of the page's navigation to its answer being there.
FIRST_SOLUTION = """
const done = arguments[0];
(function look() {
  const answer = document.getElementById("answer");
  if (answer && answer.dataset.for)
    done(performance.now());
  else
    setTimeout(look, 0);
})();
"""


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web/web")
    files = sorted(os.listdir(folder))
    whole = sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    packed = sum(len(gzip.compress(open(os.path.join(folder, f), "rb").read(), 9))
                 for f in files)
    print("weight: %.0f KB as loaded (%s), %.0f KB gzip-compressed"
          % (whole / 1000, ", ".join(files), packed / 1000))
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox",
                     "--host-resolver-rules=MAP * ~NOTFOUND",
                     "--user-data-dir=" + tempfile.mkdtemp()):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"),
                              options=options)
    try:
        driver.set_script_timeout(120)
        index = "file://" + os.path.join(folder, "index.html")
        loads = []
        for _ in range(LOADS):
            driver.get(index + "?a=1&b=-5&c=6")
            loads.append(driver.execute_async_script(FIRST_SOLUTION))
        print("load to the first solution: median %.1f ms, slowest %.1f ms (%d loads)"
              % (statistics.median(loads), max(loads), LOADS))
        times = driver.execute_async_script(SOLVE_TIMES, EQUATIONS, SOLVES)
        print("one solve (answer, MathML solution, picture): median %.2f ms, "
              "slowest %.2f ms (%d solves of %d equations)"
              % (statistics.median(times), max(times), SOLVES, len(EQUATIONS)))
    finally:
        driver.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
