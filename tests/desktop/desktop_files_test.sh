#!/usr/bin/env bash
# desktop_files_test.sh SOURCE_DIR BUILD_DIR: the desktop entry and the metainfo validate, and
# the MIME type names project files by their name and by their first bytes.
set -euo pipefail
source=$1 build=$2 id=org.torrelux.Torrelux
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "desktop_files: $*" >&2; exit 1; }

desktop-file-validate "$source/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$build/$id.metainfo.xml" || fail "the metainfo does not validate"

mkdir -p "$work/data/mime/packages"
cp "$source/$id.mime.xml" "$work/data/mime/packages/$id.xml"
update-mime-database "$work/data/mime" 2>/dev/null
printf 'TRLXPROJ\001\000\000\000' >"$work/project-without-extension"
printf 'not a project' >"$work/named.trlx"
printf 'TRLXPRO' >"$work/almost"
type_of() { XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
[ "$(type_of "$work/project-without-extension")" = application/x-torrelux-project ] || fail "the first bytes do not name a project"
[ "$(type_of "$work/named.trlx")" = application/x-torrelux-project ] || fail "the extension does not name a project"
[ "$(type_of "$work/almost")" != application/x-torrelux-project ] || fail "a file that is not a project is named one"

# Each hicolor size of the icon, as large as its folder says.
for size in 16 24 32 48 64 128 256; do
  picture=$build/icons/${size}x${size}/$id.png
  [ -s "$picture" ] || fail "no ${size}x${size} icon"
  [ "$(od -An -tu1 -j16 -N8 "$picture" | awk '{print $3*256+$4 "x" $7*256+$8}')" = "${size}x${size}" ] || fail "$picture is not ${size}x${size}"
done
echo "desktop_files: ok"
