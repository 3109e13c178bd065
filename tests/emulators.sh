# What runs a program of another architecture here, for tests/cross.sh and
# .ci/run: emulator_for prints the emulator of a Debian architecture (or
# win64), libraries_for the root of its cross libc, for a dynamic program.
# Both fail for an architecture they do not know.
emulator_for() { # architecture
  case $1 in
  arm64) echo qemu-aarch64 ;;
  armel | armhf) echo qemu-arm ;;
  i386) echo qemu-i386 ;;
  mips64el) echo qemu-mips64el ;;
  ppc64el) echo qemu-ppc64le ;;
  riscv64) echo qemu-riscv64 ;;
  s390x) echo qemu-s390x ;;
  win64) echo wine ;;
  *) return 1 ;;
  esac
}

libraries_for() { # architecture
  case $1 in
  arm64) echo /usr/aarch64-linux-gnu ;;
  armel) echo /usr/arm-linux-gnueabi ;;
  armhf) echo /usr/arm-linux-gnueabihf ;;
  i386) echo /usr/i686-linux-gnu ;;
  mips64el) echo /usr/mips64el-linux-gnuabi64 ;;
  ppc64el) echo /usr/powerpc64le-linux-gnu ;;
  riscv64) echo /usr/riscv64-linux-gnu ;;
  s390x) echo /usr/s390x-linux-gnu ;;
  *) return 1 ;;
  esac
}
