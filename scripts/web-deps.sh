# What the browser edition builds on, made once and kept in $VELQORN_CACHE: emscripten's own
# system libraries, and GMP, MPFR, GoogleTest and qrcodegen built for WebAssembly from Debian's
# sources.
# Sourced after scripts/deps.sh (by scripts/web-test); needs VELQORN_WEB_PACKAGES installed.
#
#   $VELQORN_CACHE/emscripten/<emscripten>/        emscripten's cache (EM_CACHE)
#   $VELQORN_CACHE/wasm/<emscripten>/<gmp>-<mpfr>/ GMP and MPFR, static, with their headers
#   $VELQORN_CACHE/wasm/<emscripten>/googletest-<googletest>/
#   $VELQORN_CACHE/wasm/<emscripten>/qrcodegen-<qr-code-generator>/
#   $VELQORN_CACHE/wasm/apt/                       the private package lists of Debian's sources
#
# Every folder is keyed on the versions it was built from, so a new version of any of them is
# built anew beside the old one; each is made in a folder of its own and renamed into place
# when complete, so an interrupted build is never taken for a finished one.

# Points emscripten at a cache of its own in $VELQORN_CACHE, which starts as a copy of the
# system libraries Debian ships and which emscripten completes as a build first needs a
# library missing there, and lets Node.js find Debian's JavaScript modules.
velqorn_web_environment() {
    VELQORN_EMSCRIPTEN_VERSION=$(dpkg-query -W -f='${Version}' emscripten)
    # Debian's configuration (12 and 13) freezes emscripten at the cache it ships in
    # /usr/share, in which nothing missing can be built; the copy here is not frozen. (An
    # empty value is false.)
    VELQORN_EMSCRIPTEN_SHIPPED_CACHE=$(env -u EM_CACHE -u EM_FROZEN_CACHE em-config CACHE)
    export EM_CACHE=$VELQORN_CACHE/emscripten/$VELQORN_EMSCRIPTEN_VERSION
    export EM_FROZEN_CACHE=
    # Debian's emscripten runs its JavaScript tools with Debian's modules (acorn), which a
    # Node.js from elsewhere does not look for.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    VELQORN_WASM_ROOT=$VELQORN_CACHE/wasm/$VELQORN_EMSCRIPTEN_VERSION
    mkdir -p "$VELQORN_WASM_ROOT"
}

# Fills emscripten's cache, once, with a copy of the cache the emscripten package ships: its
# system libraries prebuilt in every variant, which built cold take a quarter of an hour
# here. Copied, not linked: emscripten writes into its cache, and the package's files stay
# the package's. Made in a folder of its own and renamed into place when complete.
velqorn_web_seed_cache() {
    [ -d "$EM_CACHE" ] && return 0
    velqorn_web_lock
    [ -d "$EM_CACHE" ] && return 0
    local seed=$EM_CACHE.seed
    rm -rf "$seed"
    mkdir -p "${EM_CACHE%/*}"
    if [ -d "$VELQORN_EMSCRIPTEN_SHIPPED_CACHE/sysroot" ]; then
        echo "Copying the system libraries the emscripten package ships" \
            "($VELQORN_EMSCRIPTEN_SHIPPED_CACHE)"
        cp -a "$VELQORN_EMSCRIPTEN_SHIPPED_CACHE" "$seed" || {
            rm -rf "$seed"
            echo "Copying $VELQORN_EMSCRIPTEN_SHIPPED_CACHE into $seed failed" >&2
            return 1
        }
        # The package's lock is no lock of this copy's.
        rm -f "$seed/cache.lock"
    else
        echo "The emscripten package ships no system libraries" \
            "($VELQORN_EMSCRIPTEN_SHIPPED_CACHE): emscripten builds them all"
        mkdir -p "$seed"
    fi
    mv "$seed" "$EM_CACHE"
}

# Builds into emscripten's cache the system libraries that the builds here link, by building
# small programs as they are built: a C++ program as the tests are (optimised, with exceptions,
# on the host's files under Node.js), and unoptimised C and C++ programs as configure scripts
# and CMake's checks build theirs (the C library with its assertions, the C++ library without
# exceptions). Then finds how Node.js runs what emscripten makes: sets VELQORN_NODE to the
# command (an array). Emscripten 3.1.6 loads a program's WebAssembly with fetch wherever fetch
# exists, which in Node.js 18 and later it does and which cannot read a file; Node.js then
# runs without it. Later versions need nothing.
velqorn_web_system_libraries() {
    local probe node
    velqorn_web_seed_cache || return
    probe=$(velqorn_web_work_folder)
    cat >"$probe/probe.cpp" <<'PROBE'
#include <cstdio>
#include <stdexcept>
int main() {
    try {
        throw std::runtime_error("caught");
    } catch (const std::exception& error) {
        std::puts(error.what());
    }
}
PROBE
    echo 'int main(void) { return 0; }' >"$probe/check.c"
    echo 'int main() { return 0; }' >"$probe/check.cpp"
    # shellcheck disable=SC2086 # the flags are words
    if ! { em++ $VELQORN_WASM_CFLAGS -fexceptions -sENVIRONMENT=node -sNODERAWFS=1 \
        "$probe/probe.cpp" -o "$probe/probe.js" &&
        emcc "$probe/check.c" -o "$probe/check-c.js" &&
        em++ "$probe/check.cpp" -o "$probe/check-cpp.js"; } >"$probe/build.log" 2>&1; then
        cat "$probe/build.log" >&2
        echo "emscripten cannot build a program; the probes are in $probe" >&2
        return 1
    fi
    # What the copied cache lacked, emscripten has now built (its log names each).
    sed -n 's/.*generating system library: *\([^ ]*[^. ]\)\.*\( .*\)\{0,1\}$/Built into the cache: \1/p' \
        "$probe/build.log"
    node=$(command -v node)
    for VELQORN_NODE in "$node" "$node --no-experimental-fetch"; do
        read -r -a VELQORN_NODE <<<"$VELQORN_NODE"
        if [ "$("${VELQORN_NODE[@]}" "$probe/probe.js" 2>"$probe/run.log")" = caught ]; then
            rm -rf "$probe"
            return 0
        fi
    done
    cat "$probe/run.log" >&2
    echo "Node.js cannot run what emscripten builds; the probe is in $probe" >&2
    return 1
}

# The flags every WebAssembly object of the project and its libraries is compiled with: the
# formulas' floating-point rules, as natively (no contraction into fused multiply-adds, no
# value-changing optimisations).
VELQORN_WASM_CFLAGS="-O2 -ffp-contract=off -fno-fast-math"

# Holds an exclusive lock on $VELQORN_CACHE/wasm for the rest of the calling shell, so that two
# runs do not build the same folder at once.
velqorn_web_lock() {
    [ -n "${velqorn_web_lock_fd:-}" ] && return 0
    exec {velqorn_web_lock_fd}>"$VELQORN_CACHE/wasm/.lock"
    if ! flock --nonblock "$velqorn_web_lock_fd"; then
        echo "Another run builds in $VELQORN_CACHE/wasm; waiting for it to end"
        flock "$velqorn_web_lock_fd"
    fi
}

# Prints a new folder to build or probe in under $VELQORN_WASM_ROOT, taking the lock. The
# folders that earlier builds left there, failed or interrupted, go first: under the lock no
# other build uses them.
velqorn_web_work_folder() {
    velqorn_web_lock >&2
    rm -rf "$VELQORN_WASM_ROOT"/build.*
    mktemp -d "$VELQORN_WASM_ROOT/build.XXXXXX"
}

# ---- Debian's source packages ------------------------------------------------------------

# apt with private package lists of the release's source packages: the deb-src twins of the
# release's own deb entries, whatever the system's apt has configured, without touching it.
VELQORN_WEB_APT=$VELQORN_CACHE/wasm/apt

velqorn_web_apt() {
    local options=(-o "Dir::Etc::SourceList=$VELQORN_WEB_APT/sources.list"
        -o "Dir::Etc::SourceParts=$VELQORN_WEB_APT/sources.list.d"
        -o "Dir::State::Lists=$VELQORN_WEB_APT/lists"
        -o "Dir::Cache=$VELQORN_WEB_APT/cache"
        # The folders belong to whoever runs this; apt need not hand the download to _apt.
        -o "APT::Sandbox::User=$(id -un)")
    "$1" "${options[@]}" "${@:2}"
}

# Prints the deb-src lines of the deb entries for this release's own suites (its code name,
# -updates and -security), read from the system's sources in either format: one-line
# (sources.list, *.list) and deb822 (*.sources); options such as signed-by are kept. With a
# code name $1, the same lines for that release's suites instead, from the same archives.
velqorn_web_source_lines() {
    local codename file wanted
    codename=$(velqorn_host_codename) || return
    wanted=${1:-$codename}
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v codename="$codename" -v wanted="$wanted" '
            function own(suite) {
                return suite == codename || suite == codename "-updates" ||
                    suite == codename "-security"
            }
            function renamed(suite) {
                return wanted substr(suite, length(codename) + 1)
            }
            $1 == "deb" {
                line = $0
                sub(/^[ \t]*deb[ \t]+/, "", line)
                options = ""
                if (line ~ /^\[/) {
                    options = substr(line, 1, index(line, "]"))
                    line = substr(line, index(line, "]") + 1)
                    sub(/^[ \t]+/, "", line)
                }
                split(line, word)
                if (!own(word[2]))
                    next
                rest = line
                sub(/^[^ \t]+[ \t]+[^ \t]+/, "", rest)
                print "deb-src " (options == "" ? "" : options " ") word[1] " " renamed(word[2]) rest
            }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v codename="$codename" -v wanted="$wanted" '
            function own(suite) {
                return suite == codename || suite == codename "-updates" ||
                    suite == codename "-security"
            }
            function renamed(suite) {
                return wanted substr(suite, length(codename) + 1)
            }
            function flush(   i, k, uris, suites, uri, suite, options) {
                if (field["types"] !~ /(^|[ \t])deb([ \t]|$)/ || tolower(field["enabled"]) == "no")
                    return
                # An inline key (several lines) is left to the keys apt trusts anyway.
                options = ""
                if (field["signed-by"] != "" && field["signed-by"] !~ /\n/)
                    options = "[signed-by=" field["signed-by"] "] "
                uris = split(field["uris"], uri)
                suites = split(field["suites"], suite)
                for (i = 1; i <= uris; ++i)
                    for (k = 1; k <= suites; ++k)
                        if (own(suite[k]))
                            print "deb-src " options uri[i] " " renamed(suite[k]) " " \
                                field["components"]
            }
            /^#/ { next }
            /^[ \t]*$/ { flush(); delete field; key = ""; next }
            /^[ \t]/ { if (key != "") field[key] = field[key] "\n" $0; next }
            {
                key = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1)
                gsub(/^[ \t]+|[ \t]+$/, "", value)
                field[key] = value
            }
            END { flush() }' "$file"
    done
}

# Writes the private sources from the system's, and fetches the package lists anew when asked
# ($1 = update) or when there are none yet. Once asked for ($2 = previous), the previous
# release's suites are among them from then on (a mark in the folder says so).
velqorn_web_source_lists() {
    mkdir -p "$VELQORN_WEB_APT/sources.list.d" "$VELQORN_WEB_APT/lists/partial" \
        "$VELQORN_WEB_APT/cache/archives/partial"
    [ "${2:-}" != previous ] || : >"$VELQORN_WEB_APT/with-previous"
    local previous=''
    if [ -e "$VELQORN_WEB_APT/with-previous" ]; then
        previous=$(velqorn_previous_codename "$(velqorn_host_codename)") || return
    fi
    {
        velqorn_web_source_lines &&
            if [ -n "$previous" ]; then velqorn_web_source_lines "$previous"; fi
    } >"$VELQORN_WEB_APT/sources.list.new" || return
    [ -s "$VELQORN_WEB_APT/sources.list.new" ] || {
        echo "No deb entry of this release's own suites in the system's apt sources" >&2
        return 1
    }
    mv "$VELQORN_WEB_APT/sources.list.new" "$VELQORN_WEB_APT/sources.list"
    if [ "${1:-}" = update ] || ! compgen -G "$VELQORN_WEB_APT/lists/*Sources*" >/dev/null; then
        echo "Fetching the package lists of Debian's sources ($VELQORN_WEB_APT)"
        velqorn_web_apt apt-get update -qq
    fi
}

# Prints, for each binary package named, the source package and version that the system's
# candidate of it is built from: one line "binary source version" each.
velqorn_web_sources_of() {
    apt-cache show --no-all-versions "$@" | awk '
        function flush() {
            if (binary != "")
                print package, (source != "" ? source : package), (version != "" ? version : binary)
            package = source = version = binary = ""
        }
        /^Package:/ { flush(); package = $2 }
        /^Source:/ { source = $2; if ($3 != "") { version = $3; gsub(/[()]/, "", version) } }
        /^Version:/ { binary = $2 }
        END { flush() }'
}

# Whether the private lists hold the source package $1 in the version $2.
velqorn_web_has_source() {
    velqorn_web_apt apt-cache showsrc --only-source "$1" 2>/dev/null | grep -qx "Version: $2"
}

# The newest version of the source package $1 in the private lists.
velqorn_web_newest_source() {
    velqorn_web_apt apt-cache showsrc --only-source "$1" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# ---- GMP and MPFR ----------------------------------------------------------------------

# Sets VELQORN_WASM_GMP_MPFR to the folder of GMP and MPFR built for WebAssembly, building
# them first when that folder is missing: the versions of the release's libgmp-dev and
# libmpfr-dev (the libraries the native build links), from Debian's source packages with
# Debian's patches, fetched with apt-get source, which checks them against the signed archive.
velqorn_web_gmp_mpfr() {
    local gmp='' mpfr='' gmp_version='' mpfr_version='' binary source version
    while read -r binary source version; do
        case $binary in
        libgmp-dev) gmp=$source gmp_version=$version ;;
        libmpfr-dev) mpfr=$source mpfr_version=$version ;;
        esac
    done < <(velqorn_web_sources_of libgmp-dev libmpfr-dev 2>/dev/null)
    if [ -z "$gmp_version" ] || [ -z "$mpfr_version" ]; then
        echo "apt knows no libgmp-dev or libmpfr-dev: run apt-get update" >&2
        return 1
    fi
    VELQORN_WASM_GMP_MPFR=$(velqorn_web_gmp_mpfr_folder "$gmp_version" "$mpfr_version")
    [ -d "$VELQORN_WASM_GMP_MPFR" ] && return 0

    velqorn_web_lock
    [ -d "$VELQORN_WASM_GMP_MPFR" ] && return 0
    velqorn_web_source_lists || return
    if ! velqorn_web_has_source "$gmp" "$gmp_version" ||
        ! velqorn_web_has_source "$mpfr" "$mpfr_version"; then
        velqorn_web_source_lists update || return
    fi
    # A system whose package lists are older than the archive asks for versions the archive no
    # longer holds: the archive's own then.
    local library name version_variable
    for library in gmp mpfr; do
        name=${!library} version_variable=${library}_version
        if ! velqorn_web_has_source "$name" "${!version_variable}"; then
            printf -v "$version_variable" '%s' "$(velqorn_web_newest_source "$name")"
            [ -n "${!version_variable}" ] || {
                echo "The archive's sources have no $name" >&2
                return 1
            }
            echo "The archive has $name ${!version_variable}, not the system's candidate: building that"
        fi
    done
    VELQORN_WASM_GMP_MPFR=$(velqorn_web_gmp_mpfr_folder "$gmp_version" "$mpfr_version")
    [ -d "$VELQORN_WASM_GMP_MPFR" ] && return 0

    local wanted=$VELQORN_WASM_GMP_MPFR work status=0
    work=$(velqorn_web_work_folder)
    velqorn_web_fetch_source "$work" "$gmp" gmp_version &&
        velqorn_web_fetch_source "$work" "$mpfr" mpfr_version || return
    VELQORN_WASM_GMP_MPFR=$(velqorn_web_gmp_mpfr_folder "$gmp_version" "$mpfr_version")
    if [ ! -d "$VELQORN_WASM_GMP_MPFR" ]; then
        velqorn_web_build_gmp_mpfr "$work" "$gmp" "$mpfr" || status=$?
        if [ $status -ne 0 ]; then
            echo "Building GMP and MPFR for WebAssembly failed; the logs are in $work" >&2
            return $status
        fi
        mv "$work/staging$VELQORN_WASM_GMP_MPFR" "$VELQORN_WASM_GMP_MPFR"
    fi
    rm -rf "$work"
    # A version taken in place of the release's own serves the release's from now on.
    [ "$VELQORN_WASM_GMP_MPFR" = "$wanted" ] ||
        ln -sfn "${VELQORN_WASM_GMP_MPFR##*/}" "$wanted"
}

# The folder of GMP $1 and MPFR $2 (Debian versions; the epoch is left out).
velqorn_web_gmp_mpfr_folder() {
    echo "$VELQORN_WASM_ROOT/${1#*:}-${2#*:}"
}

# Builds GMP and MPFR, fetched and unpacked into $1/source (source packages $2 and $3), in
# the folder $1, and installs them into $1/staging<final folder>.
velqorn_web_build_gmp_mpfr() {
    local work=$1 staging gmp_source mpfr_source
    staging=$work/staging$VELQORN_WASM_GMP_MPFR
    gmp_source=$(velqorn_web_unpacked "$work/source" "$2") &&
        mpfr_source=$(velqorn_web_unpacked "$work/source" "$3") || return

    # Each of the many calls of emcc in a configure script and a make file would check the
    # toolchain again; building emscripten's cache checked it once.
    export EMCC_SKIP_SANITY_CHECK=1
    local compiler
    compiler=$(velqorn_web_direct_compiler "$work") || return
    velqorn_timed "GMP for WebAssembly" \
        velqorn_web_build_gmp "$work" "$gmp_source" "$staging" "$compiler" &&
        velqorn_timed "MPFR for WebAssembly" \
            velqorn_web_build_mpfr "$work" "$mpfr_source" "$staging" "$compiler"
}

# Prints the C compiler for GMP's and MPFR's builds: emcc, or where it passes the test below,
# a wrapper in $1/bin that compiles a file (-c) with the very clang command emcc runs for it
# and leaves everything else (links, configure's programs) to emcc. emcc starts Python at
# every call, about a second here, while clang compiles one of their files in a tenth of
# that; they have about a thousand files. The command is read from emcc -v once; the wrapper
# serves only if it makes the same object as emcc, byte for byte, from a file that uses the
# C library, with the flags of the build.
velqorn_web_direct_compiler() {
    local work=$1 probe=$1/compiler-probe wrapper=$1/bin/emcc-compile
    mkdir -p "$probe" "$work/bin"
    cat >"$probe/probe.c" <<'PROBE'
#include <locale.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
double scaled(const char* text, int places) {
    printf("%s %s\n", text, localeconv()->decimal_point);
    return ldexp(strtod(text, NULL), places) * 0.1 + 1e-300;
}
PROBE
    # shellcheck disable=SC2086 # the flags are words
    if (cd "$probe" && emcc -v -c probe.c -o probe.o 2>command.log >/dev/null &&
        python3 "$VELQORN_SOURCE/tools/emcc-compile-wrapper.py" "$wrapper" command.log &&
        chmod +x "$wrapper" &&
        emcc $VELQORN_WASM_CFLAGS -DPROBE -I. -c probe.c -o emcc.o &&
        "$wrapper" $VELQORN_WASM_CFLAGS -DPROBE -I. -c probe.c -o direct.o &&
        cmp -s emcc.o direct.o); then
        echo "$wrapper"
    else
        echo "Compiling with emcc itself: the direct way did not make emcc's object" >&2
        echo emcc
    fi
}

# Fetches and unpacks (Debian's patches applied) the source package $2 in the version that
# the variable named $3 holds into $1/source, with apt-get source, which checks every file
# against the archive's signed lists. Nothing is ever taken from elsewhere, which would not
# be checked.
#
# A mirror may answer 404 for a file its lists name (seen for days: mpfr4_4.2.2-1.debian.tar.xz
# on Debian 13): a failed fetch is tried again once, with the lists fetched anew; when that
# fails too, the newest older version of the package in the previous Debian release is taken,
# from the same archive, and the variable says which. GMP and MPFR give the same digits in
# either: MPFR rounds every result correctly, and the core's digit tables are checked on the
# WebAssembly build whatever the version.
velqorn_web_fetch_source() {
    local work=$1 name=$2 version=${!3} previous older
    velqorn_web_fetch_tries "$work" "$name=$version" && return 0
    previous=$(velqorn_previous_codename "$(velqorn_host_codename)") &&
        [ -n "$previous" ] || return 1
    velqorn_web_source_lists update previous || return
    older=$(velqorn_web_apt apt-cache showsrc --only-source "$name" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -V | while read -r candidate; do
        dpkg --compare-versions "$candidate" lt "$version" && echo "$candidate"
    done | tail -n 1)
    [ -n "$older" ] || {
        echo "Debian $previous has no older $name either" >&2
        return 1
    }
    echo "Debian's archive does not deliver $name $version (above): building $name $older," \
        "from Debian $previous's sources, in its place"
    velqorn_web_fetch_tries "$work" "$name=$older" || return
    printf -v "$3" '%s' "$older"
}

# How many seconds pass before a failed fetch of a source package is tried again.
VELQORN_WEB_FETCH_WAIT=30

# Fetches and unpacks the source package $2 ("name=version") into $1/source; tries again once.
velqorn_web_fetch_tries() {
    local work=$1 package=$2 name=${2%%=*} attempt
    mkdir -p "$work/source"
    for attempt in 1 2; do
        echo "Fetching and unpacking Debian's sources: $package"
        rm -rf "$work/source/${name}_"* "$work/source/$name-"*
        (cd "$work/source" && velqorn_web_apt apt-get source --only-source -qq "$package") \
            >"$work/source.log" 2>&1 && return 0
        velqorn_web_failed_fetches "$work/source.log"
        [ $attempt -eq 1 ] || break
        echo "Fetching failed; trying again in $VELQORN_WEB_FETCH_WAIT s with the package" \
            "lists fetched anew"
        sleep "$VELQORN_WEB_FETCH_WAIT"
        velqorn_web_source_lists update || return
    done
    tail -n 20 "$work/source.log" >&2
    echo "Fetching Debian's sources of $package failed twice." >&2
    return 1
}

# Prints the files that apt's log $1 says could not be fetched, with the server's answer.
velqorn_web_failed_fetches() {
    sed -n 's/^\(E: \)\{0,1\}Failed to fetch \(.*\)$/  could not fetch: \2/p' "$1"
}

# The folder into which apt-get source unpacked the source package $2 in the folder $1.
velqorn_web_unpacked() {
    local dsc
    dsc=$(find "$1" -maxdepth 1 -name "$2_*.dsc" | head -n 1)
    [ -n "$dsc" ] || {
        echo "apt-get source left no $2 in $1" >&2
        return 1
    }
    local upstream
    upstream=$(sed -n 's/^Version: \([0-9]*:\)\{0,1\}\(.*\)-[^-]*$/\2/p' "$dsc")
    [ -d "$1/$2-$upstream" ] || {
        echo "$2 was not unpacked into $1/$2-$upstream" >&2
        return 1
    }
    echo "$1/$2-$upstream"
}

# GMP in portable C (no assembly for an unknown processor), static, without threads; only the
# library's own folders, since Debian's source has no documentation and the tests and demos
# are not for WebAssembly. Runs the tools that make its tables with the native compiler.
velqorn_web_build_gmp() {
    local work=$1 source=$2 staging=$3 compiler=$4 build=$1/build-gmp
    mkdir -p "$build"
    local subdirs="mpn mpz mpq mpf printf scanf rand"
    # configure still writes a makefile for the documentation, whose input is not there.
    [ -e "$source/doc/Makefile.in" ] || { mkdir -p "$source/doc" && : >"$source/doc/Makefile.in"; }
    (
        cd "$build" &&
            emconfigure "$source/configure" --host=none --disable-assembly --disable-shared \
                --enable-static --disable-cxx --prefix="$VELQORN_WASM_GMP_MPFR" \
                CC="$compiler" CFLAGS="$VELQORN_WASM_CFLAGS" CC_FOR_BUILD=gcc &&
            emmake make -j"$(nproc)" SUBDIRS="$subdirs" &&
            emmake make install SUBDIRS="$subdirs" DESTDIR="$work/staging"
    ) >"$work/gmp.log" 2>&1 || {
        tail -n 40 "$work/gmp.log" >&2
        return 1
    }
}

# MPFR on that GMP, static, without thread-local state: its library and headers alone.
velqorn_web_build_mpfr() {
    local work=$1 source=$2 staging=$3 compiler=$4 build=$1/build-mpfr
    mkdir -p "$build"
    (
        cd "$build" &&
            emconfigure "$source/configure" --host=none --disable-shared --enable-static \
                --disable-thread-safe --with-gmp="$staging" --prefix="$VELQORN_WASM_GMP_MPFR" \
                CC="$compiler" CFLAGS="$VELQORN_WASM_CFLAGS" &&
            emmake make -j"$(nproc)" -C src &&
            emmake make -C src install DESTDIR="$work/staging"
    ) >"$work/mpfr.log" 2>&1 || {
        tail -n 40 "$work/mpfr.log" >&2
        return 1
    }
    # libtool's notes name the staging folder; static libraries need none of them.
    find "$staging" -name '*.la' -delete
}

# ---- qrcodegen ---------------------------------------------------------------------------

# Sets VELQORN_WASM_QRCODEGEN to the QR code library qrcodegen (the page's QR codes of its
# links), built for WebAssembly from Debian's source package qr-code-generator in the version
# the system's libqrcodegen-dev is built from, building it first when missing: its one source
# file as a static library, and its header. Its C flavour: the C++ one builds the message of
# a text too long with std::ostringstream, which brings the C++ library's streams and locales
# into the WebAssembly (160 KB, 52 KB compressed, more than the rest of the page's growth
# allows); the C one is the same code with the caller's buffers.
velqorn_web_qrcodegen() {
    local binary='' name='' version=''
    read -r binary name version < <(velqorn_web_sources_of libqrcodegen-dev 2>/dev/null) || true
    if [ -z "$version" ]; then
        echo "apt knows no libqrcodegen-dev: run apt-get update" >&2
        return 1
    fi
    VELQORN_WASM_QRCODEGEN=$VELQORN_WASM_ROOT/qrcodegen-${version#*:}
    [ -d "$VELQORN_WASM_QRCODEGEN" ] && return 0
    velqorn_web_lock
    [ -d "$VELQORN_WASM_QRCODEGEN" ] && return 0
    velqorn_web_source_lists || return
    velqorn_web_has_source "$name" "$version" || velqorn_web_source_lists update || return
    local work source staging
    work=$(velqorn_web_work_folder)
    source=$(velqorn_web_qrcodegen_source "$work" "$name" "$version") || return
    staging=$work/staging$VELQORN_WASM_QRCODEGEN
    velqorn_web_build_into qrcodegen "$work" "$staging" "$VELQORN_WASM_QRCODEGEN" \
        velqorn_web_compile_qrcodegen "$work" "$source" "$staging"
}

# Compiles qrcodegen's C flavour from the source folder $2 in the work folder $1 into a
# static library, installed with its header into the folder $3.
velqorn_web_compile_qrcodegen() {
    local work=$1 source=$2 staging=$3
    mkdir -p "$staging/include" "$staging/lib" &&
        # shellcheck disable=SC2086 # the flags are words
        emcc $VELQORN_WASM_CFLAGS -DNDEBUG -std=c99 -c "$source/c/qrcodegen.c" -o "$work/qrcodegen.o" &&
        emar rcs "$staging/lib/libqrcodegen.a" "$work/qrcodegen.o" &&
        cp "$source/c/qrcodegen.h" "$staging/include/"
}

# Fetches the source package $2 in the version $3 into $1/source with apt-get source and
# prints the folder it is unpacked in. The archive here may lack the Debian part of this small
# package (seen: the .dsc and the debian.tar.xz of Debian 13's answered 404 while its signed
# lists name them); the library is its upstream tarball's, which the Debian part only
# packages. Then that tarball, which apt fetched and checked against the signed lists, is
# unpacked alone, its SHA-256 once more found beside its name in those lists, and the log says
# so.
velqorn_web_qrcodegen_source() {
    local work=$1 name=$2 version=$3 upstream orig listed
    upstream=${version#*:} && upstream=${upstream%-*}
    mkdir -p "$work/source"
    echo "Fetching and unpacking Debian's sources: $name=$version" >&2
    if (cd "$work/source" && velqorn_web_apt apt-get source --only-source -qq "$name=$version") \
        >"$work/source.log" 2>&1; then
        velqorn_web_unpacked "$work/source" "$name"
        return
    fi
    orig=$(find "$work/source" -maxdepth 1 -name "${name}_${upstream}.orig.tar.*" | head -n 1)
    listed=$(velqorn_web_apt apt-cache showsrc --only-source "$name" 2>/dev/null) || listed=''
    if [ -z "$orig" ] ||
        ! grep -q "^ $(sha256sum "$orig" | cut -d' ' -f1) [0-9]* ${orig##*/}\$" <<<"$listed"; then
        velqorn_web_failed_fetches "$work/source.log" >&2
        echo "Fetching Debian's sources of $name=$version failed." >&2
        return 1
    fi
    velqorn_web_failed_fetches "$work/source.log" >&2
    echo "The archive did not deliver $name's Debian part: building its upstream tarball" \
        "${orig##*/}, checked against the signed lists" >&2
    mkdir -p "$work/source/$name-$upstream"
    tar -xf "$orig" -C "$work/source/$name-$upstream" --strip-components=1 || return
    echo "$work/source/$name-$upstream"
}

# ---- GoogleTest ------------------------------------------------------------------------

# Sets VELQORN_WASM_GOOGLETEST to GoogleTest built for WebAssembly from Debian's sources in
# /usr/src/googletest (the package googletest), building it first when missing: with C++
# exceptions, which the project's tests catch, and without threads.
velqorn_web_googletest() {
    local version
    version=$(dpkg-query -W -f='${Version}' googletest)
    VELQORN_WASM_GOOGLETEST=$VELQORN_WASM_ROOT/googletest-${version#*:}
    [ -d "$VELQORN_WASM_GOOGLETEST" ] && return 0
    velqorn_web_lock
    [ -d "$VELQORN_WASM_GOOGLETEST" ] && return 0
    local work
    work=$(velqorn_web_work_folder)
    velqorn_web_build_into GoogleTest "$work" "$work/staging$VELQORN_WASM_GOOGLETEST" \
        "$VELQORN_WASM_GOOGLETEST" velqorn_web_compile_googletest "$work"
}

# Builds GoogleTest in the work folder $1 and installs it into $1/staging.
velqorn_web_compile_googletest() {
    local work=$1
    emcmake cmake -S /usr/src/googletest -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="$VELQORN_WASM_CFLAGS -DNDEBUG" \
        -DCMAKE_CXX_FLAGS="-fexceptions" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
        -DCMAKE_INSTALL_PREFIX="$VELQORN_WASM_GOOGLETEST" &&
        cmake --build "$work/build" &&
        DESTDIR="$work/staging" cmake --install "$work/build"
}

# Runs the build "$@" that follows the library's name $1, the work folder $2, the folder $3
# the build installs into and the library's own folder $4, with its output in the work
# folder's log. When it passes, renames the installed folder into place and removes the work
# folder; when it fails, shows the log's end and keeps the work folder for a look.
velqorn_web_build_into() {
    local name=$1 work=$2 staging=$3 final=$4
    shift 4
    if "$@" >"$work/$name.log" 2>&1; then
        mv "$staging" "$final"
        rm -rf "$work"
    else
        tail -n 40 "$work/$name.log" >&2
        echo "Building $name for WebAssembly failed; the log is in $work" >&2
        return 1
    fi
}

# Makes ready what the WebAssembly build needs, each part timed: the packages, emscripten's
# cache and system libraries, GMP and MPFR, GoogleTest; and tells the preset "wasm"
# (CMakePresets.json) where they are: emscripten's toolchain, the folders to find the
# libraries in, and how Node.js runs what the build makes.
velqorn_web_prepare() {
    velqorn_timed "Packages" velqorn_install_packages "${VELQORN_WEB_PACKAGES[@]}"
    velqorn_web_environment
    echo "emscripten $VELQORN_EMSCRIPTEN_VERSION, its cache in $EM_CACHE"
    velqorn_timed "Emscripten's system libraries" velqorn_web_system_libraries
    echo "Node.js runs what emscripten builds as: ${VELQORN_NODE[*]}"
    velqorn_timed "GMP and MPFR for WebAssembly" velqorn_web_gmp_mpfr
    echo "In $VELQORN_WASM_GMP_MPFR"
    velqorn_timed "GoogleTest for WebAssembly" velqorn_web_googletest
    echo "In $VELQORN_WASM_GOOGLETEST"
    velqorn_timed "qrcodegen for WebAssembly" velqorn_web_qrcodegen
    echo "In $VELQORN_WASM_QRCODEGEN"
    export VELQORN_EMSCRIPTEN_TOOLCHAIN
    VELQORN_EMSCRIPTEN_TOOLCHAIN=$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake
    export VELQORN_WASM_FIND_ROOT_PATH="$VELQORN_WASM_GMP_MPFR;$VELQORN_WASM_GOOGLETEST;$VELQORN_WASM_QRCODEGEN"
    VELQORN_WASM_EMULATOR=$(IFS=';' && echo "${VELQORN_NODE[*]}")
    export VELQORN_WASM_EMULATOR
}
