# Sourced by the consumer's checks: check PROGRAM KIND LIBDIR fails unless
# PROGRAM links the library of KIND (shared: it needs libquadratic.so.1;
# static: it does not), and runs it, the shared library found in LIBDIR;
# a program with the static library runs without that directory.
check() {
  local linked=static
  readelf -d "$1" | grep -q 'Shared library: \[libquadratic\.so\.1\]' && linked=shared
  if [ "$linked" != "$2" ]; then
    echo "$1 links the $linked library, not the $2 one"
    return 1
  fi
  if [ "$2" = shared ]; then
    LD_LIBRARY_PATH=$3 "$1"
  else
    "$1"
  fi
}
