#!/usr/bin/env bash
# How long a command takes to start and answer: `torrelux --help`, `torrelux info` and
# `torrelux show` of the default menu, timed with hyperfine against a C++ program that prints
# with iostream, built the same way (bench/hello_iostream.cpp).
#   bench/start_up.sh [BUILD_DIR]   (default build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
runs="${TORRELUX_BENCH_RUNS:-100}"

echo "== start-up"
hyperfine -N --style basic --warmup 10 --runs "$runs" --export-json "$work/start.json" \
  "$build/hello_iostream" "$build/torrelux --help" "$build/torrelux info" "$build/torrelux show" >"$work/start.log" 2>&1
python3 - "$work/start.json" <<'PY'
import json, sys
hello, *commands = json.load(open(sys.argv[1]))["results"]
for command in commands:
    name = command["command"].split("/")[-1]
    print("%-40s %8.2f x  (%.2f ms, iostream hello %.2f ms, medians)" % (
        name + " / iostream hello", command["median"] / hello["median"],
        1000 * command["median"], 1000 * hello["median"]))
PY
