# Installs the Debian packages named in "$@" that are missing; silent when none is.
# Sourced by the run and test scripts.
velqorn_install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What every build needs: compiler, CMake, MPFR, Qt Widgets, the help compiler, the CJK font.
VELQORN_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libmpfr-dev qt6-base-dev libgtest-dev
    libgmock-dev libbenchmark-dev fp-utils fonts-arphic-uming fonts-noto-cjk)

# What the fuzz stage needs: clang with libFuzzer and the sanitizer runtimes.
VELQORN_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# What the package checks need: cpack's shared-library dependencies (dpkg-dev, file), the
# validators, lintian, and an X server driven from the keyboard for the install test.
VELQORN_PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian xvfb xauth xdotool
    xdg-utils)

# What the desktop tests and the screenshots need: an X server with a window manager, keys
# and window properties (xdotool, xprop), the session and accessibility buses with Python's
# bindings, a Wayland compositor with Qt's Wayland platform, and ImageMagick's import.
VELQORN_DESKTOP_PACKAGES=(xvfb xauth openbox xdotool x11-utils dbus at-spi2-core python3-gi
    python3-pyatspi weston qt6-wayland imagemagick)

# Configures and builds into the folder $1 (out of tree) with the CMake options that follow.
velqorn_build() {
    local dir=$1
    shift
    cmake -S "$VELQORN_SOURCE" -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null &&
        cmake --build "$dir"
}
