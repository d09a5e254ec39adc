# What the scripts share: the packages each needs, how they install them, and how they build.
# Sourced by every script.

# What can be kept between runs on the same machine lives outside the source tree: the
# compiler cache, and (scripts/release-root.sh) the root file systems of other releases.
VELQORN_CACHE=${VELQORN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velqorn}

# The Debian releases the scripts know, oldest first, each as its number and code name; the
# project supports the last two, and builds what Debian's archive lacks for one of them from
# the release before it (scripts/web-deps.sh).
VELQORN_DEBIAN_RELEASES=(11:bullseye 12:bookworm 13:trixie 14:forky)
VELQORN_SUPPORTED_RELEASES=(12 13)

# The code name of the supported Debian release $1 (12, 13, or a code name).
velqorn_release_codename() {
    local release number
    for release in "${VELQORN_DEBIAN_RELEASES[@]}"; do
        for number in "${VELQORN_SUPPORTED_RELEASES[@]}"; do
            if [ "${release%%:*}" = "$number" ] && { [ "$1" = "$number" ] || [ "$1" = "${release#*:}" ]; }; then
                echo "${release#*:}"
                return 0
            fi
        done
    done
    echo "Unknown Debian release \"$1\": one of ${VELQORN_SUPPORTED_RELEASES[*]}" >&2
    return 2
}

# The number of the supported Debian release $1 (a number or a code name).
velqorn_release_number() {
    local codename release
    codename=$(velqorn_release_codename "$1") || return
    for release in "${VELQORN_DEBIAN_RELEASES[@]}"; do
        [ "${release#*:}" != "$codename" ] || echo "${release%%:*}"
    done
}

# The code name of the Debian release before the one named $1, if the scripts know it.
velqorn_previous_codename() {
    local release previous=
    for release in "${VELQORN_DEBIAN_RELEASES[@]}"; do
        if [ "${release#*:}" = "$1" ]; then
            [ -n "$previous" ] && echo "$previous"
            return 0
        fi
        previous=${release#*:}
    done
}

# The Debian release this machine runs, as a code name; fails when the system does not say.
velqorn_host_codename() {
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || {
        echo "Cannot tell this system's release code name (/etc/os-release)" >&2
        return 1
    }
    echo "$codename"
}

# The number of the supported release that this machine does not run: the one CI tests in a
# root file system of its own.
velqorn_other_release() {
    local host number
    host=$(velqorn_release_number "$(velqorn_host_codename)" 2>/dev/null) || host=
    for number in "${VELQORN_SUPPORTED_RELEASES[@]}"; do
        [ "$number" = "$host" ] || { echo "$number"; return 0; }
    done
}

# The time every file of a package and its build takes: SOURCE_DATE_EPOCH as set, else the
# time of the last commit, else, out of a git clone, the date of the package's changelog entry.
velqorn_source_date_epoch() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$VELQORN_SOURCE" log -1 --format=%ct 2>/dev/null) ||
            SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$VELQORN_SOURCE/packaging/changelog" -STimestamp)
    fi
    export SOURCE_DATE_EPOCH
}

# What a run hands on into a release's root file system: the variables that shape the test
# command there, handed to the root's login shell; and, through sudo, what the scripts that
# make and enter the roots read besides.
VELQORN_HANDED_INTO_ROOT=(VELQORN_FUZZ_SECONDS VELQORN_BUILD_APART VELQORN_WEB_BROWSERS
    VELQORN_SKIP_STAGES)
VELQORN_KEPT_THROUGH_SUDO=(VELQORN_CACHE VELQORN_FRESH_ROOT VELQORN_KEEP_BUILDS
    VELQORN_DESKTOP_WAIT_SCALE NODE_EXTRA_CA_CERTS "${VELQORN_HANDED_INTO_ROOT[@]}")

# Begins the stage named $1 of a script's run, ending the one before it: prints "== name"
# when it begins and "== name took N s" when it ends. An empty name ends the last one.
velqorn_stage() {
    [ -z "${velqorn_stage_name:-}" ] ||
        echo "== $velqorn_stage_name took $((SECONDS - velqorn_stage_started)) s"
    velqorn_stage_name=$1
    velqorn_stage_started=$SECONDS
    [ -z "$velqorn_stage_name" ] || echo "== $velqorn_stage_name"
}

# Runs "$@" after the first argument, a name, and prints how long it took.
velqorn_timed() {
    local name=$1 started=$SECONDS status=0
    shift
    "$@" || status=$?
    echo "== $name took $((SECONDS - started)) s"
    return $status
}

# Installs the Debian packages named in "$@" that are missing; silent when none is.
velqorn_install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    # sudo clears the environment: the front end is named on the command itself.
    # Another install on the machine (an upgrade, another build) holds dpkg's lock for a
    # while: wait for it rather than fail.
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
    [ "$(id -u)" -ne 0 ] && apt=(sudo "${apt[@]}")
    "${apt[@]}" update -qq &&
        "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What every build needs: compiler, CMake, MPFR, Qt Widgets and the X11 client library beneath
# it, the help compiler, the CJK font; and what makes builds cheap: the compiler cache and a
# faster linker.
VELQORN_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libmpfr-dev qt6-base-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev fp-utils fonts-arphic-uming fonts-noto-cjk ccache
    mold)

# What the tests need beyond the build: localedef's locale sources, from which the decimal
# separator tests make their comma locales, and Qt's translations, read in Chinese.
VELQORN_TEST_PACKAGES=(locales qt6-translations-l10n)

# Installs what the fuzz stage needs: clang, then libFuzzer and the sanitizer runtimes, whose
# package is named after the version of the clang that the release's clang stands for
# (libclang-rt-<version>-dev), read from the installed clang's dependency.
velqorn_install_fuzz_packages() {
    velqorn_install_packages clang || return
    local version
    version=$(dpkg-query -W -f='${Depends}' clang | grep -o 'clang-[0-9][0-9]*' | head -n 1)
    [ -n "$version" ] || {
        echo "Cannot tell which clang the package clang stands for" >&2
        return 1
    }
    velqorn_install_packages "libclang-rt-${version#clang-}-dev"
}

# What the package checks need: cpack's shared-library dependencies (dpkg-dev, file), the
# validators, lintian, and for the install test an X server driven from the keyboard and the
# CHM viewer that the installed program's help must open (the package only recommends it,
# and the test installs the package without its recommendations).
VELQORN_PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian xvfb xauth xdotool
    xdg-utils xchm)

# What the program needs to run on a desktop beyond what it links: Qt's Wayland platform, Qt's
# own texts in the user's language, and what opens the help: xdg-open, the file-type probe
# with which xdg-open finds the viewer for a file (a minimal system lacks it), the CHM viewer.
VELQORN_RUN_PACKAGES=(qt6-wayland qt6-translations-l10n xdg-utils file xchm)

# What the desktop tests and the screenshots need: an X server with a window manager, keys
# and window properties (xdotool, xprop), the session and accessibility buses with Python's
# bindings and the text layout that measures captions (Pango), a Wayland compositor with
# Qt's Wayland platform, and ImageMagick's import. (Qt's translations come with the test
# packages.)
VELQORN_DESKTOP_PACKAGES=(xvfb xauth openbox xdotool x11-utils dbus at-spi2-core python3-gi
    python3-pyatspi gir1.2-pango-1.0 weston qt6-wayland imagemagick xsel)

# What the arm64 stage and the arm64 package need: the cross compilers, qemu-user to run the
# tests, and the arm64 libraries installed beside the host's (multiarch).
VELQORN_ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user dpkg-dev file qt6-base-dev:arm64
    libxcb1-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64 libmpfr-dev:arm64)

# What the browser edition's build needs (scripts/web-test, scripts/web-deps.sh): Debian's
# emscripten and the Node.js that runs its output; GoogleTest's sources, built for WebAssembly;
# CMake and Ninja; and what unpacks and builds Debian's GMP and MPFR sources for WebAssembly:
# dpkg-source (dpkg-dev, which brings make and patch) and a native C compiler for the tools
# that make GMP's tables; acorn, with which the single file's build parses the page's modules
# (emscripten's own tools use it too).
VELQORN_WEB_PACKAGES=(emscripten nodejs node-acorn googletest cmake ninja-build dpkg-dev gcc
    libc6-dev)

# What the browser tests of the page need (scripts/web-page-test): Debian's Chromium and
# Firefox ESR, driven headless by puppeteer-core (Firefox over WebDriver BiDi), and WebKit
# (WebKitGTK's MiniBrowser, driven by its WebKitWebDriver), which runs full-screen on Xvfb
# under openbox; the Node.js that runs them, and the CJK font the page shows its Chinese
# captions in; zbar-tools, whose reader decodes the page's QR codes, and Python, whose csv
# module reads its CSV files back. (npm, a package of its own on Debian but part of some Node.js builds, is
# installed where it is missing.) Chromium's setuid sandbox helper keeps its sandbox where no
# user namespace can be made: in a changed root, and in many containers. Each browser's own
# packages by the name VELQORN_WEB_BROWSERS gives it; a run limited to some browsers installs
# theirs alone.
VELQORN_WEB_PAGE_PACKAGES=(nodejs fonts-noto-cjk zbar-tools python3)
declare -A VELQORN_WEB_BROWSER_PACKAGES=([chromium]="chromium chromium-sandbox"
    [firefox]="firefox-esr" [webkit]="webkit2gtk-driver xvfb openbox")

# Prints the packages the page's tests need in the browsers of VELQORN_WEB_BROWSERS (a list
# with commas; every browser when unset), one a line.
velqorn_web_page_packages() {
    local browsers=${VELQORN_WEB_BROWSERS:-${!VELQORN_WEB_BROWSER_PACKAGES[*]}} browser
    printf '%s\n' "${VELQORN_WEB_PAGE_PACKAGES[@]}"
    for browser in ${browsers//,/ }; do
        [ -n "${VELQORN_WEB_BROWSER_PACKAGES[$browser]:-}" ] || {
            echo "VELQORN_WEB_BROWSERS: no browser is called $browser" \
                "(${!VELQORN_WEB_BROWSER_PACKAGES[*]})" >&2
            return 1
        }
        printf '%s\n' ${VELQORN_WEB_BROWSER_PACKAGES[$browser]}
    done
}

# Lets dpkg install the packages of the Debian architecture $1 beside the host's. The next
# velqorn_install_packages of such a package updates the package lists.
velqorn_add_architecture() {
    [ "$1" = "$(dpkg --print-architecture)" ] && return 0
    dpkg --print-foreign-architectures | grep -qx "$1" && return 0
    echo "Adding the Debian architecture $1"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture "$1"
}

# Configures the build folder $2 from the CMake preset $1 (CMakePresets.json, where every
# configuration's options stand), with the options that follow on top, to build through the
# compiler cache kept in $VELQORN_CACHE/ccache.
velqorn_configure() {
    local preset=$1 dir=$2
    shift 2
    export CCACHE_DIR=${CCACHE_DIR:-$VELQORN_CACHE/ccache}
    (cd "$VELQORN_SOURCE" && cmake --preset "$preset" -B "$dir" "$@" >/dev/null)
}

# Configures as velqorn_configure and builds everything.
velqorn_build() {
    velqorn_configure "$@" && cmake --build "$2"
}
