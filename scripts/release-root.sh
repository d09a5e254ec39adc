# Root file systems of a Debian release, made from Debian's packages with mmdebstrap, in
# which the project's own scripts run as a new user of that release would run them.
# Sourced after scripts/deps.sh by test-on-debian, check-install, package and CI; needs root
# (the caller re-runs itself through sudo).
#
# What can be kept between runs on the same machine lives outside the source tree, in
# $VELQORN_CACHE (~/.cache/velqorn unless set): one root file system per release and
# architecture, and the packages apt downloaded for it. Each is made from nothing when it is
# missing. Everything a run mounts lives in a mount namespace of its own and every process it
# starts in a PID namespace of its own, so both end with the run, also when it fails or is
# killed.

# The user who runs the scripts in a root: an ordinary user with sudo rights, as on a school
# machine, whose umask is 0002 (Debian's default for a user with a group of its own).
VELQORN_ROOT_USER=velqorn
VELQORN_ROOT_HOME=/home/$VELQORN_ROOT_USER

# Prints the folder of the kept root file system of the release $1 for the Debian
# architecture $2, making it first when it is missing: minbase, git and sudo, the release's
# updates and security archives, and the user $VELQORN_ROOT_USER.
# The roots live in $VELQORN_ROOTS ($VELQORN_CACHE/roots unless set).
velqorn_release_root() {
    local codename arch=$2 root
    codename=$(velqorn_release_codename "$1") || return
    root=${VELQORN_ROOTS:-$VELQORN_CACHE/roots}/debian-$codename-$arch
    if [ ! -e "$root/.velqorn-complete" ]; then
        velqorn_make_root "$codename" "$arch" "$root" --include=git,sudo >&2 || return
        velqorn_add_root_user "$root" >&2 || return
        touch "$root/.velqorn-complete"
    fi
    echo "$root"
}

# Prints the kept minbase image (a tar file) of the release $1 for the architecture $2, from
# which a fresh root is unpacked each time, making it first when it is missing.
velqorn_minbase_image() {
    local codename image
    codename=$(velqorn_release_codename "$1") || return
    image=$VELQORN_CACHE/roots/debian-$codename-$2-minbase.tar
    if [ ! -s "$image" ]; then
        # mmdebstrap writes a tar file when the name ends in .tar.
        velqorn_make_root "$codename" "$2" "${image%.tar}.partial.tar" >&2 || return
        mv "${image%.tar}.partial.tar" "$image"
    fi
    echo "$image"
}

# Makes a minbase root file system of the release $1 for the architecture $2 in the folder
# $3, passing the options that follow to mmdebstrap. An earlier, unfinished one is removed.
velqorn_make_root() {
    local codename=$1 arch=$2 root=$3
    shift 3
    velqorn_install_packages mmdebstrap || return
    if [ "$arch" != "$(dpkg --print-architecture)" ]; then
        velqorn_install_packages qemu-user-static binfmt-support || return
        velqorn_enable_binfmt || return
    fi
    echo "Making a Debian $codename ($arch) root file system in $root"
    rm -rf "$root"
    mkdir -p "$(dirname "$root")" "$VELQORN_CACHE/apt/$codename-$arch"
    # The downloaded packages are kept beside the root, so a new root does not fetch them again.
    # dpkg need not sync every file of a root that is made again when it breaks.
    mmdebstrap --quiet --mode=root --variant=minbase --architectures="$arch" "$@" \
        --dpkgopt=force-unsafe-io --skip=essential/unlink \
        --setup-hook="mkdir -p \"\$1/var/cache/apt/archives\"" \
        --setup-hook="sync-in '$VELQORN_CACHE/apt/$codename-$arch' /var/cache/apt/archives" \
        --customize-hook="sync-out /var/cache/apt/archives '$VELQORN_CACHE/apt/$codename-$arch'" \
        "$codename" "$root" \
        "deb http://deb.debian.org/debian $codename main" \
        "deb http://deb.debian.org/debian $codename-updates main" \
        "deb http://deb.debian.org/debian-security $codename-security main"
}

# Lets the kernel run programs of other architectures through qemu-user-static, mounting
# binfmt_misc where it is not mounted yet.
velqorn_enable_binfmt() {
    if [ ! -e /proc/sys/fs/binfmt_misc/status ]; then
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || return
    fi
    update-binfmts --enable >/dev/null 2>&1 || true
    [ -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ] || {
        echo "binfmt_misc has no qemu-aarch64 entry: cannot run arm64 programs" >&2
        return 1
    }
}

# Adds the ordinary user with sudo rights to the root file system $1.
velqorn_add_root_user() {
    local root=$1
    chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$VELQORN_ROOT_USER"
    echo "$VELQORN_ROOT_USER ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$VELQORN_ROOT_USER"
    chmod 0440 "$root/etc/sudoers.d/$VELQORN_ROOT_USER"
    echo "velqorn-$(basename "$root")" >"$root/etc/hostname"
    printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(cat "$root/etc/hostname")" >"$root/etc/hosts"
}

# Copies the source tree $2 (what git would commit, the history too, no build folders) into
# the root $1 as the user's ~/velqorn, beside a read-only ~/shared bound in from the tree's
# own ../shared at run time. Build folders of an earlier run stay when VELQORN_KEEP_BUILDS=1;
# then only files whose content changed are written, with the time of the copy, so that the
# kept builds see exactly those as changed (a file removed from the tree may stay there).
velqorn_copy_source() {
    local root=$1 source=$2 target
    target=$(velqorn_tree_in_root "$root")
    if [ "${VELQORN_KEEP_BUILDS:-0}" = 1 ] && [ -d "$target" ]; then
        velqorn_install_packages rsync
        (cd "$source" && { git ls-files -z --cached --others --exclude-standard &&
            find .git -print0; }) |
            rsync --recursive --links --perms --checksum --from0 --files-from=- \
                --delete-missing-args "$source/" "$target/"
    else
        rm -rf "$target"
        mkdir -p "$target"
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            tar --null --files-from=- --create --file=- && tar --create --file=- .git) |
            tar --extract --ignore-zeros --file=- --directory="$target"
    fi
    mkdir -p "$root$VELQORN_ROOT_HOME/shared"
    chroot "$root" chown -R "$VELQORN_ROOT_USER:$VELQORN_ROOT_USER" "$VELQORN_ROOT_HOME"
}

# Runs the command that follows the first four arguments inside the root file system $1, in
# a mount namespace and a PID namespace of its own: the machine's proc, sys and dev, fresh tmp
# and run, and the kept package downloads $2 as apt's archive folder; the folder $3, unless
# empty, read-only at $4. Mounts made there are gone when its last process ends, and the PID
# namespace ends every process the command left behind (--kill-child also when this run is
# killed). Passes the command's exit code on.
velqorn_in_root() {
    local root=$1 cache=$2 shared=$3 shared_at=$4
    shift 4
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    unshare --mount --uts --pid --fork --kill-child --propagation private -- \
        /bin/bash -euo pipefail -c '
            root=$1 cache=$2 shared=$3 shared_at=$4
            shift 4
            [ ! -s "$root/etc/hostname" ] || hostname "$(cat "$root/etc/hostname")"
            mount -t proc proc "$root/proc"
            mount --rbind /sys "$root/sys"
            mount --rbind /dev "$root/dev"
            mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
            mount -t tmpfs -o mode=0755 tmpfs "$root/run"
            mkdir -p "$root/run/lock" && chmod 1777 "$root/run/lock"
            mount --bind "$cache" "$root/var/cache/apt/archives"
            if [ -n "$shared" ] && [ -d "$shared" ]; then
                mount --bind "$shared" "$shared_at"
                mount -o remount,bind,ro "$shared_at"
            fi
            exec chroot "$root" "$@"
        ' velqorn-root "$root" "$cache" "$shared" "$shared_at" "$@"
}

# Runs the shell command $2 as the root's user, in a login shell with umask 0002, in the
# copied source folder of the root $1, and passes its exit code on. The shared folder beside
# this tree is there read-only, as ~/shared.
velqorn_run_in_root() {
    local root=$1 command=$2 codename arch trust=''
    codename=$(basename "$root" | sed 's/^debian-\([a-z]*\)-.*/\1/')
    arch=${root##*-}
    mkdir -p "$VELQORN_CACHE/apt/$codename-$arch"
    # The certificate authorities this machine trusts (those it tells Node.js to trust, or
    # else its own system's, where an administrator may have added a proxy's) are trusted by
    # Node.js in the root too: npm reaches its registry there as it does here.
    local authorities=${NODE_EXTRA_CA_CERTS:-/etc/ssl/certs/ca-certificates.crt}
    if [ -r "$authorities" ]; then
        mkdir -p "$root/etc/ssl/certs"
        cp "$authorities" "$root/etc/ssl/certs/velqorn-host-extra-ca.pem"
        trust="export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/velqorn-host-extra-ca.pem && "
    fi
    velqorn_in_root "$root" "$VELQORN_CACHE/apt/$codename-$arch" \
        "$(cd "$VELQORN_SOURCE/.." && pwd)/shared" "$root$VELQORN_ROOT_HOME/shared" \
        runuser --login "$VELQORN_ROOT_USER" \
        --command "umask 0002 && ${trust}cd ~/velqorn && $command"
}

# Runs the shell command $2 in a fresh copy of this source tree, in the kept root file system
# of the release $1 for this machine's architecture, as the root's user; prints where that
# root is on the way and passes the command's exit code on.
velqorn_run_tree_in_release() {
    local release=$1 command=$2 started=$SECONDS root status=0
    if [ "${VELQORN_FRESH_ROOT:-0}" = 1 ]; then
        # A new root for this run alone, as a machine installed a moment ago; removed when
        # the calling script ends.
        mkdir -p "$VELQORN_CACHE/roots"
        VELQORN_ROOTS=$(mktemp -d "$VELQORN_CACHE/roots/fresh.XXXXXX")
        # shellcheck disable=SC2064 # the folder is known now
        trap "rm -rf --one-file-system '$VELQORN_ROOTS'" EXIT
    fi
    root=$(velqorn_release_root "$release" "$(dpkg --print-architecture)") || return
    # One run at a time in a root: the next one would take the copied tree from under it.
    local lock
    exec {lock}>"$root.lock"
    if ! flock --nonblock "$lock"; then
        echo "Another run uses $root; waiting for it to end"
        flock "$lock"
    fi
    velqorn_copy_source "$root" "$VELQORN_SOURCE"
    VELQORN_LAST_ROOT=$root
    echo "== Debian $release: $command, as $VELQORN_ROOT_USER in $root" \
        "(ready after $((SECONDS - started)) s)"
    velqorn_run_in_root "$root" "$command" || status=$?
    exec {lock}>&-
    echo "== Debian $release: $command ended with exit code $status after $((SECONDS - started)) s"
    return $status
}

# The copied source tree inside the root file system $1.
velqorn_tree_in_root() {
    echo "$1$VELQORN_ROOT_HOME/velqorn"
}

# Re-runs the calling script through sudo unless it runs as root already.
velqorn_become_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    echo "Making and entering root file systems needs root: running through sudo"
    exec sudo "--preserve-env=$(IFS=, && echo "${VELQORN_KEPT_THROUGH_SUDO[*]}")" "$@"
}
