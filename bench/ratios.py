#!/usr/bin/env python3
"""Prints the ratios the benchmarks are judged by, from Google Benchmark's JSON output.

Usage: bench/ratios.py RESULT.json...  Each row divides one benchmark's median CPU time (its
single run when it was not repeated) by another's of the same program; rows whose benchmarks
did not run are left out.
"""
import json
import sys

# (program, what is compared, numerator, denominator, at most, aim)
RATIOS = [
    ("parsers_bench", "XML reader / pugixml parse_minimal", "XmlTorrelux", "XmlPugixmlMinimal", 2.5, 2.0),
    ("parsers_bench", "JSON tokens and tree / RapidJSON", "JsonTorrelux", "JsonRapidJson", 1.5, None),
    ("parsers_bench", "JSON tokens and tree / its tokens alone", "JsonTorrelux", "JsonTorreluxTokensOnly", None, None),
    ("publish_bench", "publish of 1,000 items / memcpy of its page", "BM_Publish/1000", "BM_CopyPage/1000", 4.0, 2.0),
    ("publish_bench", "publish of 10,000 items / memcpy of its page", "BM_Publish/10000", "BM_CopyPage/10000", 4.0, 2.0),
    ("publish_bench", "publish of 100,000 items / memcpy of its page", "BM_Publish/100000", "BM_CopyPage/100000", 4.0, 2.0),
    # The floors under the publish: the object's UTF-16 texts copied, and the page made from
    # texts already made (the conversion and the assembly alone).
    ("publish_bench", "the object's texts copied / memcpy of the page, 10,000", "BM_CopyTexts/10000", "BM_CopyPage/10000", None, None),
    ("publish_bench", "page from made texts / memcpy of the page, 10,000", "BM_PageFromTexts/10000", "BM_CopyPage/10000", None, None),
    ("publish_bench", "the object's texts made / memcpy of the page, 10,000", "BM_ObjectTexts/10000", "BM_CopyPage/10000", None, None),
    ("publish_bench", "publish, 100,000 items / 10,000 items", "BM_Publish/100000", "BM_Publish/10000", 13.0, 10.0),
    ("publish_bench", "memcpy of the page, 100,000 items / 10,000", "BM_CopyPage/100000", "BM_CopyPage/10000", None, None),
    ("publish_bench", "every link, 100,000 items / 10,000 items", "BM_Links/100000", "BM_Links/10000", 13.0, 10.0),
    # Beyond the caches: both menus' items are larger than the last-level cache.
    ("publish_bench", "every link, 100,000 items / 40,000 items (x2.5)", "BM_Links/100000", "BM_Links/40000", 3.25, 2.5),
]


def medians(path):
    with open(path) as f:
        data = json.load(f)
    program = data["context"]["executable"].rsplit("/", 1)[-1]
    times = {}
    for run in data["benchmarks"]:
        name = run.get("run_name", run["name"])
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                times[name] = run["cpu_time"]
        elif name not in times or run.get("repetitions", 1) <= 1:
            times.setdefault(name, run["cpu_time"])
    return program, times


def main(paths):
    results = dict(medians(path) for path in paths)
    rows = []
    for program, what, top, bottom, most, aim in RATIOS:
        times = results.get(program, {})
        if top not in times or bottom not in times:
            continue
        ratio = times[top] / times[bottom]
        verdict = "" if most is None else ("  ok (at most %g)" % most if ratio <= most else "  OVER %g" % most)
        if aim is not None and most is not None:
            verdict += ", aim %g" % aim
        rows.append("%-52s %8.2f x%s" % (what, ratio, verdict))
    if rows:
        print("== ratios (median CPU times)")
        print("\n".join(rows))


if __name__ == "__main__":
    main(sys.argv[1:])
