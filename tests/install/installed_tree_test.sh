#!/usr/bin/env bash
# installed_tree_test.sh BUILD_DIR SOURCE_DIR CMAKE MAKE_PROGRAM
# Installs the build into a prefix outside it and checks the installed tree as a user and as an
# SDK user meet it.
set -euo pipefail
build=$1 source=$2 cmake=$3 make_program=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "installed_tree: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "install failed"; }

# No installed program or shared object finds its libraries through the build tree.
while IFS= read -r -d '' file; do
  if head -c 4 "$file" | grep -q $'\x7fELF'; then
    runpath=$(readelf -d "$file" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')
    case "$runpath" in *"$build"*) fail "$file has the run path $runpath" ;; esac
  fi
done < <(find "$prefix" -type f -print0)

# The installed programs, with nothing of the build tree in their environment and a fresh HOME.
run_installed() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" "$@"
}
mkdir -p "$work/home"
torrelux=$prefix/bin/torrelux

version=$(run_installed "$torrelux" --version) || fail "--version failed"
grep -qx "module: $(realpath -m "$prefix")/lib.*/torrelux/torrelux.cvx64, version 11" <<<"$version" \
  || fail "--version names another module: $version"
grep -qx "data folder: $(realpath -m "$prefix")/share/torrelux" <<<"$version" || fail "--version names another data folder: $version"

# The help document beside the installed module, where the module looks for it.
[ -s "$(dirname "$(find "$prefix" -name torrelux.cvx64)")/torrelux.pdf" ] || fail "no help document beside the installed module"

# The manual pages, as man finds them below the prefix, and the bash completion.
MANPATH=$prefix/share/man man -P cat torrelux-publish 2>/dev/null | grep -q -- '--out DIR' || fail "man torrelux-publish shows no page"
[ "$(find "$prefix/share/man/man1" -name 'torrelux*.1.gz' | wc -l)" -ge 3 ] || fail "the manual pages are not installed"
[ -s "$prefix/share/bash-completion/completions/torrelux" ] || fail "the bash completion is not installed"

# The default menu's site, published by the installed program and from the build tree.
run_installed "$torrelux" publish --quiet --out "$work/site-installed"
env -u TORRELUX_MODULE -u TORRELUX_DATA_DIR "$build/torrelux" publish --quiet --out "$work/site-build"
diff -r "$work/site-build" "$work/site-installed" >&2 || fail "the installed program publishes other bytes"
[ -n "$(ls -A "$work/home")" ] && fail "publishing wrote into HOME: $(ls -A "$work/home")"

# A host built against the installed SDK only, with its CMake package and with pkg-config.
"$cmake" -S "$source/examples/host" -B "$work/example" -G Ninja -DCMAKE_MAKE_PROGRAM="$make_program" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >"$work/example.log" 2>&1 \
  || { cat "$work/example.log" >&2; fail "the example host does not configure"; }
"$cmake" --build "$work/example" >>"$work/example.log" 2>&1 || { cat "$work/example.log" >&2; fail "the example host does not build"; }
# The build names /usr/local (or the preset's prefix); --define-prefix takes the file's place.
pkg_config() { PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name torrelux.pc)") pkg-config --define-prefix "$@" torrelux; }
pc_flags=$(pkg_config --cflags --libs)
module=$(pkg_config --variable=module)
# shellcheck disable=SC2086
g++ -std=c++20 -o "$work/example-pc" "$source/examples/host/main.cpp" $pc_flags -ldl -DTORRELUX_MODULE="\"$module\""

mkdir -p "$work/texts-cmake" "$work/texts-pc"
run_installed "$work/example/torrelux-example-host" "$work/texts-cmake"
run_installed "$work/example-pc" "$work/texts-pc"
diff -r "$work/texts-cmake" "$work/texts-pc" >&2 || fail "the two example hosts differ"
# Its texts are the ones the program's page holds, byte for byte, but for the colours: the
# program gives the menus it creates a readable palette instead of the module's defaults.
python3 - "$work/texts-cmake" "$work/site-installed/index.html" <<'PY' || fail "the example host's texts are not in the published page"
import pathlib, re, sys
texts, page = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).read_bytes()
colour = re.compile(rb"#[0-9A-F]{6};")
for name in ("menu.html", "menu.css", "menu.js"):
    text = (texts / name).read_bytes()
    if len(text) < 100 or colour.sub(b"", text) not in colour.sub(b"", page):
        sys.exit(f"{name} ({len(text)} bytes) is not in the page")
PY
echo "installed_tree: ok"
