#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays out the programs, their
# libraries and everything they read in lib/chronella/, relative links in
# bin/, and the desktop's files under share/, and writes nothing elsewhere.
# The installed command line runs from another folder on the installed
# libraries; the desktop entry and the AppStream file validate. With
# --package it also makes the Debian package and looks inside.
#   test_install.sh BUILD_DIR VERSION [--package]
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
work=$(mktemp -d)
# cmake --install records what it laid out in the build folder; a user's own
# install (under ~/.local, say) keeps its record.
manifest=$build/install_manifest.txt
saved=$(mktemp)
had_manifest=false
[ -f "$manifest" ] && cp "$manifest" "$saved" && had_manifest=true
restore() {
  if $had_manifest; then cp "$saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work" "$saved"
}
trap restore EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
export HOME=$work/home XDG_DATA_HOME=$work/home/data CHRONELLA_HOME=$work/chronella-home LC_ALL=C.UTF-8
mkdir "$HOME"
cmake --install "$build" --prefix "$prefix" >/dev/null

# Nothing outside the prefix: every file the install names lies in it, and
# the rest of the scratch folder stays as it was.
outside=$(grep -v "^$prefix/" "$manifest" || true)
[ -z "$outside" ] || fail "installed outside the prefix: $outside"
[ "$(ls -A "$work" | tr '\n' ' ')" = "home prefix " ] || fail "scratch folder holds $(ls -A "$work")"
[ -z "$(ls -A "$HOME")" ] || fail "the install wrote into HOME: $(ls -A "$HOME")"

app=$prefix/lib/chronella
expected=(
  lib/chronella/chronella lib/chronella/chronella-cli
  lib/chronella/libchronella_core.so lib/chronella/libchronella_ui.so lib/chronella/libchronella_app.so
  lib/chronella/libchronella_sound.so lib/chronella/libchronella_print.so lib/chronella/libchronella_sync.so
  lib/chronella/libchronella_wayland_egl.so
  share/applications/chronella.desktop share/metainfo/chronella.metainfo.xml
  share/man/man1/chronella.1 share/man/man1/chronella-cli.1 share/icons/hicolor/scalable/apps/chronella.svg
  lib/chronella/translations/chronella_de.qm lib/chronella/translations/chronella_fr.qm)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/chronella.png")
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
# Every picture, sound, help file and translation the program reads in the
# build, the same in the install.
count=0
while IFS= read -r -d '' file; do
  cmp -s "$build/bin/$file" "$app/$file" || fail "lib/chronella/$file missing or differs from the build's"
  count=$((count + 1))
done < <(cd "$build/bin" && find . \( -name '*.png' -o -name '*.bmp' -o -name '*.wav' -o -name '*.html' \
                                     -o -name '*.svg' -o -name '*.qm' \) -printf '%P\0')
[ "$count" -ge 70 ] || fail "only $count resources in the build to compare"
cmp -s "$build/bin/icons/chronella-256.png" "$prefix/share/icons/hicolor/256x256/apps/chronella.png" \
  || fail "the hicolor icon is not the rendered one"

for program in chronella chronella-cli; do
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a symbolic link"
  [ "$(readlink "$prefix/bin/$program")" = "../lib/chronella/$program" ] \
    || fail "bin/$program links to $(readlink "$prefix/bin/$program")"
  # The installed programs and libraries look for libraries beside
  # themselves only, never in the build.
  for file in "$app/$program" "$app"/libchronella_*.so; do
    runpath=$(readelf -d "$file" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p; s/.*(RPATH).*\[\(.*\)\]/\1/p')
    [ "$runpath" = '$ORIGIN' ] || fail "$file searches '$runpath' for its libraries"
  done
done

desktop-file-validate "$prefix/share/applications/chronella.desktop" || fail "desktop entry does not validate"
# The desktop's menus and search show the entry in the user's language too.
for key in 'GenericName[de]' 'Comment[de]' 'Keywords[de]' 'GenericName[fr]' 'Comment[fr]' 'Keywords[fr]'; do
  grep -qF "$key=" "$prefix/share/applications/chronella.desktop" || fail "desktop entry has no $key"
done
appstreamcli validate --no-net "$prefix/share/metainfo/chronella.metainfo.xml" >/dev/null \
  || { appstreamcli validate --no-net "$prefix/share/metainfo/chronella.metainfo.xml" >&2; fail "AppStream file does not validate"; }
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/chronella.metainfo.xml" || fail "AppStream release is not $version"

# Both manual pages render without a warning from groff, under their names;
# chronella-cli(1) shows every command that `chronella-cli --help` lists.
man1=$prefix/share/man/man1
for page in chronella chronella-cli; do
  warnings=$(groff -man -Tutf8 -ww -z "$man1/$page.1" 2>&1) || fail "groff cannot render $page.1"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  rendered=$(MANWIDTH=200 man -l "$man1/$page.1" 2>/dev/null)
  grep -q "^       $page - " <<<"$rendered" || fail "$page.1 renders without its NAME line"
  [ "$page" = chronella ] && { grep -q 'chronella-cli(1)' <<<"$rendered" || fail "chronella.1 does not name chronella-cli(1)"; }
done
cli_page=$(MANWIDTH=200 man -l "$man1/chronella-cli.1")
commands=$("$prefix/bin/chronella-cli" --help | awk '/^Commands:/ { on = 1; next } on && /^$/ { exit }
                                                   on && /^  [a-z]/ { print $1 }')
[ "$(wc -w <<<"$commands")" -ge 10 ] || fail "chronella-cli --help lists only: $commands"
for command in $commands; do
  grep -q "^       chronella-cli $command\b" <<<"$cli_page" || fail "chronella-cli.1 does not show '$command'"
done

# From another folder, through the link, on the installed libraries alone.
mkdir "$work/elsewhere"
printed=$(cd "$work/elsewhere" && "$prefix/bin/chronella-cli" --version)
[ "$printed" = "chronella-cli $version" ] || fail "--version printed '$printed'"
(cd "$work/elsewhere" && "$prefix/bin/chronella-cli" alarms >/dev/null) || fail "the installed chronella-cli cannot read a store"
ldd "$app/chronella" | grep -q "libchronella_app.so => $app/libchronella_app.so" || fail "chronella does not load the installed libraries"

if [ "${3-}" = --package ]; then
  # The package is made from the build's install rules into a scratch folder.
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
  deb=$work/package/chronella_${version}_amd64.deb
  [ -f "$deb" ] || fail "no $(basename "$deb")"
  contents=$(dpkg-deb --contents "$deb")
  for entry in './usr/bin/chronella -> ../lib/chronella/chronella' ./usr/share/applications/chronella.desktop \
               ./usr/lib/chronella/libchronella_core.so ./usr/lib/chronella/Chronella.html ./usr/lib/chronella/Chronella.de.html \
               ./usr/share/man/man1/chronella.1 ./usr/share/man/man1/chronella-cli.1 \
               ./usr/lib/chronella/translations/chronella_de.qm ./usr/lib/chronella/translations/chronella_fr.qm; do
    grep -qF " $entry" <<<"$contents" || fail "the package lacks $entry"
  done
  depends=$(dpkg-deb --field "$deb" Depends)
  grep -q fonts-liberation <<<"$depends" && grep -q libqt6widgets6 <<<"$depends" \
    && grep -q qt6-translations-l10n <<<"$depends" \
    || fail "the package depends on '$depends'"
fi
echo "installed tree checked"
