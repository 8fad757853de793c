#!/usr/bin/env python3
"""Median wall times of several commands, run in turn.

Each round runs every command once, in the same order, so that a burst of
load from elsewhere on the machine falls on all of them alike instead of on
the one whose runs it happened to meet. Commands are split like a shell
word list but run without a shell; "<FILE" as the last word feeds FILE to
standard input. Output and errors of the commands are discarded.

    timeit.py --runs 30 --warmup 3 --json out.json -- 'cmd a' 'cmd b'

The JSON file holds {"results": [{"command", "median", "cpu_median",
"times"}, ...]}: the median wall time, the median CPU time (user and
system) and every wall time, in seconds.
"""
import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys
import time


def parse(command):
    words = shlex.split(command)
    stdin = None
    if words and words[-1].startswith("<"):
        stdin = words.pop()[1:]
    return words, stdin


def run_once(words, stdin):
    """Wall time and CPU time (user + system) of one run, in seconds."""
    source = open(stdin, "rb") if stdin else subprocess.DEVNULL
    try:
        start = time.perf_counter()
        child = subprocess.Popen(words, stdin=source, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = time.perf_counter() - start
        child.returncode = os.waitstatus_to_exitcode(status)
    finally:
        if stdin:
            source.close()
    if child.returncode != 0:
        sys.exit("timeit.py: '%s' exited with status %d" % (" ".join(words), child.returncode))
    return elapsed, usage.ru_utime + usage.ru_stime


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--runs", type=int, default=30)
    ap.add_argument("--warmup", type=int, default=3)
    ap.add_argument("--json", required=True)
    ap.add_argument("commands", nargs="+")
    args = ap.parse_args()
    commands = [parse(c) for c in args.commands]
    times = [[] for _ in commands]
    cpu = [[] for _ in commands]
    for round_ in range(args.warmup + args.runs):
        for k, (words, stdin) in enumerate(commands):
            wall, used = run_once(words, stdin)
            if round_ >= args.warmup:
                times[k].append(wall)
                cpu[k].append(used)
    results = [{"command": c, "median": statistics.median(t), "cpu_median": statistics.median(u),
                "times": t}
               for c, t, u in zip(args.commands, times, cpu)]
    with open(args.json, "w") as out:
        json.dump({"results": results}, out, indent=1)


if __name__ == "__main__":
    main()
