#!/usr/bin/env bash
# The publish as a user runs it: `torrelux publish` of the default menu and of a menu of
# 10,000 items, timed with hyperfine against `cp -r` of the site it wrote, the default menu put
# into every page of a real site (Debian's libpango1.0-doc reference) against `cp -r` of it, and
# the peak memory
# (/usr/bin/time -v) of publishing 100,000 items against the size of their page.
#   bench/publish_process.sh [BUILD_DIR]   (default build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/bench}"
torrelux="$build/torrelux"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
runs="${TORRELUX_BENCH_RUNS:-20}"

# Projects holding menus of 10,000 and 100,000 items, shaped as the benchmarks' menus.
"$build/big_menu_project" 10000 "$work/items10k.trlx"
"$build/big_menu_project" 100000 "$work/items100k.trlx"

ratio() {  # ratio NAME PUBLISH-ARGS...: publish against cp -r of its site, medians of $runs runs
  local name="$1"; shift
  "$torrelux" publish "$@" --out "$work/$name" >/dev/null 2>&1
  hyperfine -N --style basic --warmup 3 --runs "$runs" --export-json "$work/$name.json" \
    --prepare "rm -rf $work/$name" "$torrelux publish $* --out $work/$name" \
    --prepare "rm -rf $work/$name-copy" "cp -r $work/$name $work/$name-copy" >"$work/$name.log"
  python3 - "$work/$name.json" "$name" <<'PY'
import json, sys
publish, copy = json.load(open(sys.argv[1]))["results"]
print("%-40s %8.2f x  (publish %.1f ms, cp -r %.1f ms, medians)" % (
    "publish / cp -r of its site, " + sys.argv[2], publish["median"] / copy["median"],
    1000 * publish["median"], 1000 * copy["median"]))
PY
}

echo "== the publish process"
ratio default-menu
ratio 10000-items "$work/items10k.trlx"

# Into a site's pages: each run starts from a fresh copy of the site, which is not timed.
reference=/usr/share/doc/libpango1.0-doc/reference
if [ -d "$reference" ]; then
  hyperfine -N --style basic --warmup 3 --runs "$runs" --export-json "$work/into.json" \
    --prepare "bash -c 'rm -rf $work/into && cp -r $reference $work/into'" \
    "$torrelux publish --into $work/into --at-body-start --quiet" \
    --prepare "rm -rf $work/into-copy" "cp -r $reference $work/into-copy" >"$work/into.log"
  python3 - "$work/into.json" "$(find "$reference" -name '*.html' | wc -l)" <<'PY'
import json, sys
into, copy = json.load(open(sys.argv[1]))["results"]
print("%-40s %8.2f x  (publish --into %.1f ms, cp -r %.1f ms, medians)" % (
    "into %s pages / cp -r of the site" % sys.argv[2], into["median"] / copy["median"],
    1000 * into["median"], 1000 * copy["median"]))
PY
else
  echo "into a site's pages: $reference is missing (scripts/setup installs libpango1.0-doc)"
fi

peak_kb() {  # peak_kb COMMAND...: the command's peak resident memory in KiB
  /usr/bin/time -v "$@" >/dev/null 2>"$work/time.log"
  sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.log"
}
publish_kb="$(peak_kb "$torrelux" publish "$work/items100k.trlx" --out "$work/site100k")"
page_bytes="$(stat -c %s "$work/site100k/index.html")"
python3 - "$publish_kb" "$page_bytes" <<'PY'
import sys
publish, page = int(sys.argv[1]) * 1024, int(sys.argv[2])
mib = 2 ** 20
print("%-40s %8.2f x  (peak %.1f MiB, page %.1f MiB)" % ("peak memory / page, 100,000 items", publish / page, publish / mib, page / mib))
PY
