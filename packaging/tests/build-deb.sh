#!/bin/sh
# Packs the build folder $2 into a .deb in the folder $3 (emptied first) with the cpack
# program $1, and checks what the package holds and declares.
set -eu
cpack=$1 build=$2 out=$3

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
deb=$(ls "$out"/velqorn_*.deb)

fail() {
    echo "FAIL: $*"
    exit 1
}
root=$out/root
dpkg-deb -x "$deb" "$root"

# The help is looked up beside the running executable: both share one folder.
[ "$(readlink "$root/usr/bin/velqorn")" = ../lib/velqorn/velqorn ] ||
    fail "usr/bin/velqorn is not the relative link ../lib/velqorn/velqorn"
[ -x "$root/usr/lib/velqorn/velqorn" ] || fail "usr/lib/velqorn/velqorn is missing"
[ -s "$root/usr/lib/velqorn/Velqorn.chm" ] || fail "usr/lib/velqorn/Velqorn.chm is missing or empty"
file -L "$root/usr/lib/velqorn/velqorn" | grep -q ', stripped' || fail "the executable is not stripped"
for path in share/applications/org.velqorn.Velqorn.desktop \
    share/icons/hicolor/scalable/apps/org.velqorn.Velqorn.svg \
    share/icons/hicolor/48x48/apps/org.velqorn.Velqorn.png \
    share/icons/hicolor/256x256/apps/org.velqorn.Velqorn.png \
    share/metainfo/org.velqorn.Velqorn.metainfo.xml \
    share/man/man1/velqorn.1.gz share/doc/velqorn/copyright share/doc/velqorn/changelog.gz; do
    [ -s "$root/usr/$path" ] || fail "usr/$path is missing"
done

field() { dpkg-deb --field "$deb" "$1"; }
field Depends | grep -q '\bxdg-utils\b' || fail "Depends lacks xdg-utils: $(field Depends)"
# xdg-open tells the help file's type with file (or mimetype) before it finds the viewer.
field Depends | grep -q '\bfile | libfile-mimeinfo-perl\b' ||
    fail "Depends lacks file | libfile-mimeinfo-perl: $(field Depends)"
# The forms are laid out for AR PL UMing's 12-pixel Song face; Noto only recommended.
field Depends | grep -q '\bfonts-arphic-uming\b' ||
    fail "Depends lacks fonts-arphic-uming: $(field Depends)"
field Depends | grep -q '\blibqt6widgets6\b' ||
    fail "Depends lacks the computed libqt6widgets6: $(field Depends)"
[ "$(field Recommends)" = "fonts-noto-cjk, xchm, qt6-translations-l10n" ] ||
    fail "Recommends: $(field Recommends)"
echo "Built and checked $deb"
