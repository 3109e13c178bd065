"""The package's type stubs, as mypy --strict reads them from the
installed (or built) package: the stubs themselves pass, a typed user
program of both ufuncs is accepted with each result's type asserted, and
each wrong use in another is refused on its own line."""

import os
import re
import subprocess
import sys

import pytest

import quadratic

pytest.importorskip("mypy", reason="python3-mypy is needed for the stubs' test")
HERE = os.path.dirname(os.path.abspath(__file__))


def mypy(*arguments):
    return subprocess.run(
        [sys.executable, "-m", "mypy", "--strict", "--cache-dir", os.devnull,
         "--no-error-summary", *arguments],
        capture_output=True, text=True, cwd=HERE, check=False)


def mypy_errors(program, *options):
    """mypy's errors in `program`: the numbers of their lines."""
    run = mypy(*options, os.path.join(HERE, program))
    lines = run.stdout.splitlines()
    assert run.returncode in (0, 1), run.stdout + run.stderr
    # Every error is the program's own: none for a missing stub.
    assert all(line.startswith(os.path.join(HERE, program) + ":")
               or line.startswith(program + ":") for line in lines), run.stdout
    return {int(re.match(r"[^:]+:(\d+):", line).group(1))
            for line in lines if ": error:" in line}, run.stdout


def test_the_stubs_are_the_packages():
    stubs = os.path.join(os.path.dirname(quadratic.__file__), "__init__.pyi")
    assert os.path.isfile(stubs)
    assert os.path.isfile(os.path.join(os.path.dirname(stubs), "py.typed"))


def test_the_stubs_pass_mypy():
    run = mypy("-p", "quadratic")
    assert run.returncode == 0, run.stdout + run.stderr


def test_a_typed_program_is_accepted():
    errors, output = mypy_errors("typed_use.py")
    assert not errors, output


def test_longdouble_with_numpys_plugin(tmp_path):
    config = tmp_path / "mypy.ini"
    config.write_text("[mypy]\nplugins = numpy.typing.mypy_plugin\n")
    errors, output = mypy_errors("typed_longdouble.py", "--config-file",
                                 str(config))
    assert not errors, output


def test_wrong_uses_are_refused_each_on_its_line():
    errors, output = mypy_errors("typed_misuse.py")
    with open(os.path.join(HERE, "typed_misuse.py"), encoding="utf-8") as f:
        marked = {number for number, line in enumerate(f, 1)
                  if line.rstrip().endswith("# refused")}
    assert len(marked) == 9
    assert errors == marked, output
