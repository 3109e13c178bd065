"""headless_chromium: Chromium driven through its driver for the tests
that render in a browser, with no network but what a test allows."""

import importlib
import shutil


def missing_tools(*more_programs):
    """The programs and the module a browser test needs that are not
    here: chromium, chromedriver, selenium, and `more_programs`."""
    missing = [tool for tool in ("chromium", "chromedriver") + more_programs
               if shutil.which(tool) is None]
    try:
        importlib.import_module("selenium")
    except ImportError:
        missing.append("selenium")
    return missing


def browser(profile, arguments=(), capabilities=None,
            resolver_rules="MAP * ~NOTFOUND"):
    """Headless Chromium with its profile in `profile`, the command-line
    `arguments` and the `capabilities` beside its own; host names resolve
    as `resolver_rules` say, to nothing by default."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--host-resolver-rules=" + resolver_rules,
                     "--user-data-dir=" + profile) + tuple(arguments):
        options.add_argument(argument)
    for name, value in (capabilities or {}).items():
        options.set_capability(name, value)
    service = Service(executable_path=shutil.which("chromedriver"))
    return webdriver.Chrome(service=service, options=options)
