# Cross-builds for arm64 (64-bit ARM Linux) on an x86-64 Debian machine:
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
#
# Debian's cross compilers (g++-aarch64-linux-gnu) with the arm64 libraries installed through
# multiarch (dpkg --add-architecture arm64; qt6-base-dev:arm64 and the like). These sit beside
# the host's in /usr/lib/aarch64-linux-gnu and /usr/include/aarch64-linux-gnu rather than in a
# sysroot of their own. Executables built here run under qemu-user, which is also what ctest
# and gtest_discover_tests use to run the tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VELQORN_TARGET_TRIPLET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${VELQORN_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VELQORN_TARGET_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${VELQORN_TARGET_TRIPLET})

# The cross C library and its loader. No other arm64 file lives here: the multiarch folders are
# outside this root, so libraries, headers and packages are also searched outside it (BOTH),
# while the build's tools (chmcmd, iconv, gzip) are always the host's (NEVER).
set(CMAKE_FIND_ROOT_PATH /usr/${VELQORN_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Every prefix is searched in its lib/aarch64-linux-gnu folder first; the host's multiarch
# folders are never searched, so an x86-64 library or header cannot stand in for a missing
# arm64 one. The listed folders are not ignored recursively: Qt's host tool packages in
# /usr/lib/x86_64-linux-gnu/cmake stay visible to QT_HOST_PATH_CMAKE_DIR below.
set(velqorn_host_triplet x86_64-linux-gnu)
list(APPEND CMAKE_IGNORE_PATH
    /lib/${velqorn_host_triplet}
    /usr/lib/${velqorn_host_triplet}
    /usr/local/lib/${velqorn_host_triplet}
    /usr/include/${velqorn_host_triplet}
    /usr/local/include/${velqorn_host_triplet}
)
list(REMOVE_DUPLICATES CMAKE_IGNORE_PATH)
# pkg-config, where a package's CMake files call it, reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR}
    /usr/lib/${VELQORN_TARGET_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Qt's build tools (moc, rcc, uic) are the host's: the same version, run natively.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${velqorn_host_triplet}/cmake)

# Runs the arm64 executables: try_run, ctest and gtest_discover_tests. The loader must be the
# one of libc6:arm64, /lib/ld-linux-aarch64.so.1, since the multiarch libraries load that C
# library and a loader from another glibc build does not work with it: "-L /" keeps qemu from
# taking the cross compiler's loader in /usr/aarch64-linux-gnu (or a configured default prefix).
find_program(VELQORN_QEMU_AARCH64 qemu-aarch64 DOC "qemu-user's emulator of 64-bit ARM Linux")
if(VELQORN_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELQORN_QEMU_AARCH64} -L /)
endif()
