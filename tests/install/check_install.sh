#!/usr/bin/env bash
# Installs a finished build into a scratch prefix and packs it as a .deb,
# and checks that both hold exactly the files a desktop expects, that those
# files are valid, and that the package declares what it needs.
# Usage: tests/install/check_install.sh BUILD_DIR
set -euo pipefail
build=$1
id=org.quorvantile.Quorvantile

fail() {
    echo "check_install: $*" >&2
    exit 1
}

expected=(
    bin/quorvantile
    bin/quorvantile-tool
    bin/quorvantile-render
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man1/quorvantile-tool.1.gz
)
sizes=(16 32 48 64 128 256)
for s in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png")
done
expected_list=$(printf '%s\n' "${expected[@]}" | sort)

# Nothing missing and nothing extra, as a sorted list of plain files.
same_files() {
    local where=$1 found=$2
    if [ "$found" != "$expected_list" ]; then
        diff <(echo "$expected_list") <(echo "$found") >&2 || true
        fail "$where does not hold exactly the expected files (< expected, > found)"
    fi
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix"
same_files "the installed prefix" "$(cd "$prefix" && find . -type f -printf '%P\n' | sort)"

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
# What the menu starts and shows must be what was installed.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry starts \"$exec_name\", which is not installed"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no icon named \"$icon_name\""
for s in "${sizes[@]}"; do
    file "$prefix/share/icons/hicolor/${s}x${s}/apps/$icon_name.png" | grep -q "PNG image data, $s x $s," ||
        fail "the ${s}x${s} icon is not a PNG of that size"
done

page=$prefix/share/man/man1/quorvantile-tool.1.gz
warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page has groff warnings: $warnings"
rendered=$(MANWIDTH=80 man -l "$page" 2>&1)
for command in check solve render generate; do
    grep -q "quorvantile-tool $command" <<<"$rendered" || fail "the manual page does not show the $command command"
done

# Whole outputs first: grep -q stops reading early, which pipefail would
# count against the program.
grep -q '^usage: quorvantile-tool' <<<"$("$prefix/bin/quorvantile-tool" --help)" || fail "the installed tool does not run"
"$prefix/bin/quorvantile-tool" generate --rows 4 --cols 5 -o "$prefix/Installed.txt" >/dev/null &&
    QT_QPA_PLATFORM=offscreen "$prefix/bin/quorvantile-tool" render "$prefix/Installed.txt" -o "$prefix/Installed.png" >/dev/null &&
    test -s "$prefix/Installed.png" || fail "the installed tool does not render"
rm -f "$prefix/Installed.txt" "$prefix/Installed.png"
grep -q 'FILE' <<<"$(QT_QPA_PLATFORM=offscreen "$prefix/bin/quorvantile" --help)" || fail "the installed program does not run"

rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -B "$build/package"
debs=("$build"/package/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
dpkg-deb --info "$deb"
same_files "the package" "$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | sort)"
[ "$(dpkg-deb --field "$deb" Package)" = quorvantile ] || fail "the package is not named quorvantile"
version=$(dpkg-deb --field "$deb" Version)
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release $version, the package's version"
depends=$(dpkg-deb --field "$deb" Depends)
depended=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic qt6-translations-l10n; do
    grep -qxF "$needed" <<<"$depended" || fail "the package does not depend on $needed: $depends"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/quorvantile | file - | grep -q ', stripped' ||
    fail "the program in the package still carries its debugging data"
echo "package: $deb"
