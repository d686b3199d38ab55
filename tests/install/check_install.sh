#!/bin/sh
# Installs the build into a temporary prefix, checks that every file is where
# the README says, then builds a C and a C++ program against the installed
# library through pkg-config and through find_package, and runs them on the
# emulated detector.
# usage: check_install.sh BUILD_DIR CONSUMER_SOURCE_DIR LIBDIR WITH_PROGRAM(0|1)
set -eu
build=$1 consumer=$2 libdir=$3 with_program=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }

for f in include/ov.h include/ov_stream.h \
         "$libdir/libov.so" "$libdir/libov.so.1" "$libdir/libov.so.1.0.0" \
         "$libdir/pkgconfig/libov.pc" \
         "$libdir/cmake/libov/libovConfig.cmake" "$libdir/cmake/libov/libovConfigVersion.cmake" \
         lib/udev/rules.d/60-orvantec-qrd80.rules; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -L "$prefix/$libdir/libov.so" ] || fail "libov.so is not the development link"

if [ "$with_program" = 1 ]; then
    program=$prefix/bin/tessivane
    [ -x "$program" ] || fail "bin/tessivane is not installed"
    # The installed program must load the installed library, not the build's.
    found=$(ldd "$program" | sed -n 's/^[[:space:]]*libov\.so\.1 => \([^ ]*\) .*/\1/p')
    [ -n "$found" ] && [ "$(readlink -f "$found")" = "$(readlink -f "$prefix/$libdir/libov.so.1")" ] \
        || { ldd "$program"; fail "tessivane does not find the installed libov"; }
    # An unknown option ends the program before any window: proof that it starts.
    set +e
    QT_QPA_PLATFORM=offscreen "$program" --no-such-option >"$tmp/program.log" 2>&1
    rc=$?
    set -e
    [ "$rc" = 1 ] || { cat "$tmp/program.log"; fail "tessivane --no-such-option exited $rc, not 1"; }
fi

export TESSIVANE_EMULATOR=1
expect() {
    out=$("$@") || { echo "$out"; fail "$1 failed"; }
    echo "$out" | grep -qx "detector QRD80-D2345-IC7" || { echo "$out"; fail "$1 did not list the detector"; }
    echo "$out" | grep -qx "rate 80000000" || { echo "$out"; fail "$1 did not read the rate"; }
}

# pkg-config
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[ "$(pkg-config --modversion libov)" = 1.0.0 ] || fail "pkg-config version"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Werror "$consumer/list_rate.c" -o "$tmp/c_pc" $(pkg-config --cflags --libs libov)
# shellcheck disable=SC2046
c++ -std=c++17 -Wall -Werror "$consumer/list_rate.cpp" -o "$tmp/cxx_pc" $(pkg-config --cflags --libs libov)
LD_LIBRARY_PATH="$prefix/$libdir" expect "$tmp/c_pc"
LD_LIBRARY_PATH="$prefix/$libdir" expect "$tmp/cxx_pc"
LD_LIBRARY_PATH="$prefix/$libdir" "$tmp/cxx_pc" | grep -qx "stream rate 80000000" || fail "stream rate"

# find_package
cmake -S "$consumer" -B "$tmp/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/configure.log" \
    || { cat "$tmp/configure.log"; fail "find_package(libov)"; }
cmake --build "$tmp/consumer" >"$tmp/build.log" || { cat "$tmp/build.log"; fail "consumer build"; }
expect "$tmp/consumer/list_rate_c"
expect "$tmp/consumer/list_rate_cxx"

echo "installed tree and both consumers OK"
