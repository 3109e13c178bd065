"""Builds the package quadratic for pip as cmake/python.cmake builds it:
its module quadratic._ufuncs from src/python/ with the library's own
source (src/library/quadratic.cpp) compiled in, with the library's flags
(cmake/library.cmake), and quadratic.h generated from quadratic.h.in with
the version of the top CMakeLists.txt. Everything it builds goes under
build-python/."""

import os
import platform
import re
import struct

import numpy
from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = "build-python"


def project_version():
    with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"project\(\s*quadratic\s+VERSION\s+(\d+)\.(\d+)\.(\d+)",
                          f.read())
    if found is None:
        raise RuntimeError("CMakeLists.txt names no project(quadratic VERSION ...)")
    return found.groups()


def generate_header(directory):
    """quadratic.h as configure_file() makes it: each @NAME@ replaced."""
    major, minor, patch = project_version()
    values = {"PROJECT_VERSION_MAJOR": major, "PROJECT_VERSION_MINOR": minor,
              "PROJECT_VERSION_PATCH": patch,
              "PROJECT_VERSION": "%s.%s.%s" % (major, minor, patch)}
    with open(os.path.join(HERE, "src", "library", "quadratic.h.in"),
              encoding="utf-8") as f:
        template = f.read()

    def value(match):
        if match.group(1) not in values:
            raise RuntimeError("quadratic.h.in names @%s@, which setup.py "
                               "does not know" % match.group(1))
        return values[match.group(1)]

    text = re.sub(r"@([A-Za-z0-9_]+)@", value, template)
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, "quadratic.h")
    # Rewritten only when it changes, so that nothing rebuilds for it.
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def library_definitions():
    """On x86-64 the library leaves the x87 unit alone (cmake/library.cmake)."""
    x86_64 = platform.machine().lower() in ("x86_64", "amd64")
    if x86_64 and struct.calcsize("P") == 8:
        return [("QUADRATIC_SOFT_EXTENDED", "1")]
    return []


def sources_under(folder):
    """Every source and header of src/, on which every object depends."""
    found = []
    for root, _, files in os.walk(os.path.join("src", folder)):
        found += [os.path.join(root, f) for f in files
                  if f.endswith((".h", ".hpp", ".c", ".cpp", ".in"))]
    return sorted(found)


HIDDEN = ["-fvisibility=hidden"]
# The library's own flags: no C++ runtime, so that the module links as a
# C one; vector code for the arrays (see cmake/library.cmake).
LIBRARY_FLAGS = ["-std=c++17", "-O3", "-fno-exceptions", "-fno-rtti",
                 "-fno-math-errno", "-fno-trapping-math",
                 "-fvisibility-inlines-hidden"] + HIDDEN


class BuildWithLibrary(build_ext):
    """build_ext that first generates quadratic.h and compiles the
    library's C++ source with its own flags, for the module to link."""

    def build_extension(self, ext):
        include = os.path.join(self.build_temp, "include")
        generate_header(include)
        ext.include_dirs.append(include)
        depends = sources_under("") + ["CMakeLists.txt"]
        objects = self.compiler.compile(
            [os.path.join("src", "library", "quadratic.cpp")],
            output_dir=self.build_temp, macros=library_definitions(),
            include_dirs=[include, "src"], extra_postargs=LIBRARY_FLAGS,
            depends=depends, debug=self.debug)
        ext.extra_objects = objects
        ext.depends = depends
        super().build_extension(ext)


os.makedirs(os.path.join(HERE, BUILD), exist_ok=True)
setup(
    version=".".join(project_version()),
    packages=["quadratic"],
    package_dir={"quadratic": "src/python"},
    # The stubs and their mark, and not the module's C sources beside them.
    package_data={"quadratic": ["__init__.pyi", "py.typed"]},
    include_package_data=False,
    ext_modules=[Extension(
        "quadratic._ufuncs",
        sources=["src/python/ufuncs_module.c", "src/python/root_loops.c",
                 "src/python/one_rounding.c", "src/python/ufunc_type.c"],
        include_dirs=["src", numpy.get_include()],
        define_macros=[("NPY_NO_DEPRECATED_API", "NPY_1_7_API_VERSION")],
        extra_compile_args=HIDDEN,
        libraries=["m"])],
    cmdclass={"build_ext": BuildWithLibrary},
    options={"build": {"build_base": BUILD},
             "egg_info": {"egg_base": BUILD}},
)
