#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Builds the Debian package and checks it as the ecosystem's tools do: its control fields and
# files, lintian down to its pedantic tags, an install into a scratch root whose programs are
# hardened and answer --version, the AppStream metadata and the desktop entry, and the licence
# information of the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIO_BUILD_TESTS=OFF
cmake --build "$build"
version=$(sed -n 's/^inline constexpr char kTavrioVersion\[\] = "\(.*\)";$/\1/p' \
    "$build/text/generated/Version.h")
(cd "$build" && rm -f ./*.deb && cpack -G DEB)
deb="$build/tavrio_${version}_$(dpkg --print-architecture).deb"

info=$(dpkg-deb --info "$deb")
echo "$info"
for field in "Package: tavrio" "Version: $version" "Section: graphics" "Depends: .*libqt6widgets6" \
    "Recommends: qt6-wayland, qt6-translations-l10n" "Maintainer: The Tavrio authors <tavrio@example.org>"; do
    grep -q "^ $field" <<<"$info" || { echo "missing in control: $field" >&2; exit 1; }
done
contents=$(dpkg-deb --contents "$deb")
for file in usr/bin/tavrio usr/bin/tavrio-cli usr/share/applications/org.example.Tavrio.desktop \
    usr/share/metainfo/org.example.Tavrio.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.example.Tavrio.svg usr/share/man/man1/tavrio.1.gz \
    usr/share/man/man1/tavrio-cli.1.gz usr/share/bash-completion/completions/tavrio-cli \
    usr/share/doc/tavrio/copyright usr/share/doc/tavrio/changelog.gz \
    usr/share/thumbnailers/tavrio.thumbnailer \
    usr/share/tavrio/translations/tavrio_{de,es,fr,ru,zh_CN}.qm; do
    grep -q "\./$file\$" <<<"$contents" || { echo "missing in package: $file" >&2; exit 1; }
done

# Every tag, down to the pedantic ones, fails; one that cannot be mended is overridden in the
# package, with its reason.
lintian --pedantic -I --fail-on error,warning,info,pedantic "$deb"

root=$(mktemp -d)
prefix=$(mktemp -d)
trap 'rm -rf "$root" "$prefix"' EXIT
dpkg -x "$deb" "$root"
for program in tavrio tavrio-cli; do
    described=$(file "$root/usr/bin/$program")
    grep -q ", stripped" <<<"$described" || { echo "not stripped: $described" >&2; exit 1; }
    # Debian 12's own start files carry no control-flow note, so no program linked there can.
    hardening-check --nocfprotection "$root/usr/bin/$program"
done
# The desktop's sizes and the ones software centres ask for (64 and up), each as large as it says.
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Tavrio.png"
    file "$icon" | grep -q "PNG image data, $size x $size," ||
        { echo "not a $size px icon: $icon" >&2; exit 1; }
done
[ "$("$root/usr/bin/tavrio-cli" --version)" = "tavrio-cli $version" ]
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tavrio" --version)" = "tavrio $version" ]
# The installed program finds its installed catalogues.
[[ "$(LANGUAGE=de "$root/usr/bin/tavrio" --help)" == "Aufruf: tavrio "* ]]
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Tavrio.metainfo.xml"
appstreamcli validate-tree --no-net "$root"
desktop-file-validate "$root/usr/share/applications/org.example.Tavrio.desktop"
# Offered for every name BMP files go by; the package leaves the desktop database to its
# triggers, and an install into a prefix refreshes that prefix's.
for type in image/bmp image/x-bmp image/x-ms-bmp; do
    grep -q "^MimeType=\(.*;\)\?$type;" "$root/usr/share/applications/org.example.Tavrio.desktop" ||
        { echo "the desktop entry lacks $type" >&2; exit 1; }
    grep -q "<mediatype>$type</mediatype>" "$root/usr/share/metainfo/org.example.Tavrio.metainfo.xml" ||
        { echo "the AppStream metadata lacks $type" >&2; exit 1; }
done
# The thumbnailer entry runs the installed tavrio-cli on the three types, and its line makes a
# thumbnail that the cache would take.
thumbnailer="$root/usr/share/thumbnailers/tavrio.thumbnailer"
for line in "[Thumbnailer Entry]" "TryExec=tavrio-cli" "Exec=tavrio-cli thumbnail -s %s %i %o" \
    "MimeType=image/bmp;image/x-bmp;image/x-ms-bmp;"; do
    grep -qxF "$line" "$thumbnailer" || { echo "the thumbnailer entry lacks $line" >&2; exit 1; }
done
printf 'BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\0\0\0' >"$root/one.bmp"
exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
exec_line=${exec_line//%s/128}
exec_line=${exec_line//%i/$root/one.bmp}
exec_line=${exec_line//%o/$root/one.png}
PATH="$root/usr/bin:$PATH" $exec_line
grep -q "Thumb::URI" "$root/one.png" || { echo "the thumbnailer wrote no Thumb::URI" >&2; exit 1; }
if grep -q "mimeinfo.cache" <<<"$contents"; then
    echo "the package carries a desktop database" >&2
    exit 1
fi
cmake --install "$build" --prefix "$prefix" >/dev/null
grep -q "^image/x-bmp=org.example.Tavrio.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
    { echo "an install into $prefix did not refresh its desktop database" >&2; exit 1; }
man -l "$root/usr/share/man/man1/tavrio-cli.1.gz" >/dev/null

reuse lint
echo "package $deb checked"
