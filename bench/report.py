#!/usr/bin/env python3
"""Prints the tables of a benchmark run from the files that bench/run.sh
left in the current folder: wall.json, lines.json and dialogue.json (from
timeit.py), rss.txt, lines.txt, irefs.txt and irefs-corpus.txt.

Ratios are taken round by round and their median is shown: every round ran
the commands compared one after the other, so a change in the speed of the
machine between rounds (load from elsewhere) cancels out of them.

    report.py LINES CORES
"""
import json
import statistics
import sys


def load(name):
    return json.load(open(name))["results"]


def round_ratio(a, b):
    """Median over the rounds of a's time divided by b's."""
    return statistics.median(x / y for x, y in zip(a["times"], b["times"]))


def table(head, rows):
    print("| " + " | ".join(head) + " |")
    print("|" + "|".join(["---"] + ["---:"] * (len(head) - 1)) + "|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()


def corpus(lines, cores):
    runs = load("wall.json")
    names = ["mz7", "tcc -c", "gcc -std=gnu89 -O0 -S", "cat"]
    rss = {k: int(v) for k, v in (l.split() for l in open("rss.txt"))}
    print("The %d-line corpus, %s cores: median wall time, mz7's time over the "
          "program's (median of the rounds), CPU time and peak memory:" % (lines, cores))
    print()
    rows = []
    for name, r in zip(names, runs):
        key = name.split()[0]
        rows.append([name, "%.1f ms" % (r["median"] * 1e3), "%.3f" % round_ratio(runs[0], r),
                     "%.1f ms" % (r["cpu_median"] * 1e3), "%.2f MB" % (rss[key] / 1024),
                     "%.2f" % (rss[key] / rss["cat"])])
    table(["program", "median wall time", "mz7 / program", "median CPU time", "peak RSS",
           "RSS / cat"], rows)
    ic = {k: int(v) for k, v in (l.split() for l in open("irefs-corpus.txt"))}
    print("Instructions executed on the corpus (callgrind): mz7 %.0f M, tcc %.0f M "
          "(ratio %.2f)" % (ic["mz7"] / 1e6, ic["tcc"] / 1e6, ic["mz7"] / ic["tcc"]))
    print()
    return round_ratio(runs[0], runs[1]), rss["mz7"] / rss["cat"]


def per_line():
    runs = load("lines.json")
    empty = runs.pop()
    sizes = [int(l.split()[1]) for l in open("lines.txt")]
    irefs = [int(l.split()[1]) for l in open("irefs.txt")]
    # Each round: the cost per line of each size, net of starting a process
    # (an empty source), against the mean of the three in that round.
    devs = [[] for _ in runs]
    for k in range(len(empty["times"])):
        per = [(r["times"][k] - empty["times"][k]) / n for r, n in zip(runs, sizes)]
        mean = sum(per) / len(per)
        for d, p in zip(devs, per):
            d.append(p / mean - 1)
    dev = [statistics.median(d) for d in devs]
    ipl = [i / n for i, n in zip(irefs, sizes)]
    imean = sum(ipl) / len(ipl)
    print("Cost per line (mz7), net of the %.1f ms that an empty source takes; the "
          "deviation from the mean of the three sizes is the median of the rounds:"
          % (empty["median"] * 1e3))
    print()
    rows = []
    for r, n, d, i in zip(runs, sizes, dev, ipl):
        net = (r["median"] - empty["median"]) / n
        rows.append(["%d lines" % n, "%.1f ms" % (r["median"] * 1e3), "%.2f us" % (net * 1e6),
                     "%+.1f%%" % (d * 100), "%.0f" % i, "%+.1f%%" % ((i / imean - 1) * 100)])
    table(["file", "median wall time", "per line, net", "vs mean",
           "instructions per line", "vs mean"], rows)
    return max(abs(d) for d in dev), max(abs(i / imean - 1) for i in ipl)


def dialogue():
    inter, batch = load("dialogue.json")
    print("Interactive run from a pipe: %.1f ms; batch run of the same file: %.1f ms; "
          "ratio %.2f" % (inter["median"] * 1e3, batch["median"] * 1e3,
                          round_ratio(inter, batch)))
    print()


def main():
    lines, cores = int(sys.argv[1]), sys.argv[2]
    vs_tcc, vs_cat = corpus(lines, cores)
    flat, iflat = per_line()
    dialogue()
    targets = [
        ("mz7 at most half of tcc's time", "%.2f x tcc" % vs_tcc, vs_tcc <= 0.5),
        ("mz7 peak RSS at most twice cat's", "%.2f x cat" % vs_cat, vs_cat <= 2),
        ("time per line flat within 10%", "%.1f%% off" % (flat * 100), flat <= 0.10),
        ("instructions per line flat within 10%", "%.1f%% off" % (iflat * 100), iflat <= 0.10),
    ]
    print("Targets:")
    for text, value, met in targets:
        print("  %-40s %-14s %s" % (text, value, "met" if met else "MISSED"))


if __name__ == "__main__":
    main()
