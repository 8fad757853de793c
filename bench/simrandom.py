#!/usr/bin/env python3
"""Writes a simulator image whose every word is a random instruction.

    bench/simrandom.py --seed S [-o FILE]

Each of the 32,768 words is an opcode of a real instruction, with random
register fields, modes, displacements and counts; the run starts at a
random even address. What the instructions write soon turns some words
into other values, so a run ends at an illegal opcode or at the step
limit. Left out, so that runs last: the unused opcodes, IDLE, and XOP 15
(the host trap, which stops at an unknown service). The same seed always
gives the same file. Used by bench/compare-sim.sh.
"""
import argparse
import random
import struct
import sys


def unused(op):
    """True for opcodes that stop a run at once."""
    return (op < 0x0200 or 0x0320 <= op < 0x0360 or 0x0780 <= op < 0x0800
            or 0x0C00 <= op < 0x1000 or 0x2FC0 <= op < 0x3000)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, required=True)
    ap.add_argument("-o", "--output", default="-")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    words = []
    while len(words) < 32768:
        op = rng.randrange(0x10000)
        if not unused(op):
            words.append(op)
    entry = rng.randrange(0x8000) * 2
    data = b"MZ7I" + struct.pack("<HHHH", entry, 0, 0, 1)
    data += b"".join(struct.pack(">H", w) for w in words)
    if args.output == "-":
        sys.stdout.buffer.write(data)
    else:
        with open(args.output, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
