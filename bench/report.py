#!/usr/bin/env python3
"""Prints the tables of a benchmark run from the files that bench/run.sh
left in the current folder: wall.json, lines.json and dialogue.json (from
timeit.py), rss.txt, lines.txt, irefs.txt and irefs-corpus.txt.

Ratios are taken round by round and their median is shown: every round ran
the commands compared one after the other, so a change in the speed of the
machine between rounds (load from elsewhere) cancels out of them.

    report.py LINES CORES SIMILAR-LINES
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


def corpus(lines, cores, slines):
    """The two corpora: times, memory and instructions, mz7 against the rest.
    Returns mz7's median ratios to tcc (batch, all options) on each corpus
    and the larger of its peak memory over cat's."""
    runs = load("wall.json")
    # The order of the commands in run.sh.
    names = ["mz7", "tcc -c", "gcc -std=gnu89 -O0 -S", "cat", "mz7 -c -a -r -p",
             "similar: mz7", "similar: tcc -c", "similar: cat", "similar: mz7 -c -a -r -p"]
    keys = ["mz7", "tcc", "gcc", "cat", "mz7-all",
            "similar-mz7", "similar-tcc", "similar-cat", "similar-mz7-all",
            "null-mz7", "null-mz7-all", "cp", "cp-all"]
    r = dict(zip(keys, runs))
    rss = {k: int(v) for k, v in (l.split() for l in open("rss.txt"))}
    ic = {k: int(v) for k, v in (l.split() for l in open("irefs-corpus.txt"))}
    figures = {}
    for prefix, title, n in (("", "The %d-line corpus" % lines, lines),
                             ("similar-", "The %d-line corpus of similar names" % slines, slines)):
        mz7, mz7all = r[prefix + "mz7"], r[prefix + "mz7-all"]
        print("%s, %s cores: median wall time, mz7's time over the program's (median of "
              "the rounds), with all options (-c -a -r -p) too, CPU time and peak memory:"
              % (title, cores))
        print()
        rows = []
        for key in [k for k in keys[:len(names)] if k.startswith(prefix) and (prefix or "similar" not in k)]:
            name = names[keys.index(key)].replace("similar: ", "")
            x = r[key]
            cat = rss[prefix + "cat"]
            rows.append([name, "%.1f ms" % (x["median"] * 1e3), "%.3f" % round_ratio(mz7, x),
                         "%.3f" % round_ratio(mz7all, x), "%.1f ms" % (x["cpu_median"] * 1e3),
                         "%.2f MB" % (rss[key] / 1024), "%.2f" % (rss[key] / cat)])
        table(["program", "median wall time", "mz7 / program", "mz7 -c -a -r -p / program",
               "median CPU time", "peak RSS", "RSS / cat"], rows)
        tcc = ic[prefix + "tcc"]
        print("Instructions executed (callgrind): mz7 %.1f M (%.0f a line, %.2f x tcc), "
              "with all options %.1f M (%.0f a line, %.2f x tcc), tcc %.1f M"
              % (ic[prefix + "mz7"] / 1e6, ic[prefix + "mz7"] / n, ic[prefix + "mz7"] / tcc,
                 ic[prefix + "mz7-all"] / 1e6, ic[prefix + "mz7-all"] / n,
                 ic[prefix + "mz7-all"] / tcc, tcc / 1e6))
        print("The plain Release build (no profile): %.1f M (%.2f x tcc), with all options %.1f M (%.2f x tcc)"
              % (ic["plain-" + prefix + "mz7"] / 1e6, ic["plain-" + prefix + "mz7"] / tcc,
                 ic["plain-" + prefix + "mz7-all"] / 1e6, ic["plain-" + prefix + "mz7-all"] / tcc))
        print()
        figures[prefix] = (round_ratio(mz7, r[prefix + "tcc"]),
                           round_ratio(mz7all, r[prefix + "tcc"]),
                           max(rss[prefix + "mz7"], rss[prefix + "mz7-all"]) / rss[prefix + "cat"])
    output_file(r)
    return figures


def output_file(r):
    """What the output file costs: mz7 with it and without it (to /dev/null),
    and cp writing a copy of it once, each against tcc."""
    tcc = r["tcc"]
    print("The output file (plain corpus): mz7's time with it and without it, and the "
          "time of writing it once (cp replacing a copy), each over tcc's (median of the rounds):")
    print()
    rows = []
    for what, key, null, copy in (("batch", "mz7", "null-mz7", "cp"),
                                   ("-c -a -r -p", "mz7-all", "null-mz7-all", "cp-all")):
        rows.append([what, "%.3f" % round_ratio(r[key], tcc), "%.3f" % round_ratio(r[null], tcc),
                     "%.3f" % round_ratio(r[copy], tcc), "%.1f ms" % (r[null]["cpu_median"] * 1e3),
                     "%.1f ms" % (r[key]["cpu_median"] * 1e3)])
    table(["mz7", "to the file / tcc", "to /dev/null / tcc", "cp of the file / tcc",
           "CPU time to /dev/null", "CPU time to the file"], rows)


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
    lines, cores, slines = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    figures = corpus(lines, cores, slines)
    flat, iflat = per_line()
    dialogue()
    targets = []
    for prefix, which in (("", "corpus"), ("similar-", "similar names")):
        batch, every, mem = figures[prefix]
        targets += [
            ("%s: mz7 at most 0.5 x tcc's time" % which, "%.2f x tcc" % batch, batch <= 0.5),
            ("%s: with all options at most 0.75 x" % which, "%.2f x tcc" % every, every <= 0.75),
            ("%s: mz7 peak RSS at most twice cat's" % which, "%.2f x cat" % mem, mem <= 2),
        ]
    targets += [
        ("time per line flat within 10%", "%.1f%% off" % (flat * 100), flat <= 0.10),
        ("instructions per line flat within 10%", "%.1f%% off" % (iflat * 100), iflat <= 0.10),
    ]
    print("Targets:")
    for text, value, met in targets:
        print("  %-48s %-14s %s" % (text, value, "met" if met else "MISSED"))


if __name__ == "__main__":
    main()
