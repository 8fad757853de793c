#!/usr/bin/env python3
"""Writes a large C program for timing the compiler: deterministic for a
given seed and line count, in the subset that mz7 accepts and in the K&R C
that other compilers take (gcc -std=gnu89, tcc).

The program keeps inside mz7's fixed limits: nineteen globals and one
function per ~200 lines (well under 255 global names for 31,000 lines),
names distinct in their first six characters, at most 16 locals, arguments
and labels per function, lines far below 78 characters, a few short strings
per function, loops and switches nested at most four deep, and expressions
a few levels deep.

    python3 gen.py --lines 25000 --seed 1 > big.c
    python3 gen.py --lines 25000 --seed 1 --names similar > similar.c

With --names similar the program has many globals whose names differ only
in their last characters: 64 ints v0 ... v63 used as often as the others,
and about 150 functions f0, f1, ... at every size from some 5,000 lines on
(their bodies longer or shorter), some 230 global names in all.
"""
import argparse
import random
import sys

MAX_LINE = 72           # raw line length; mz7 takes up to 79
BODY_LINES = 150        # lines of statements in a function, at least
MAX_DEPTH = 4           # nesting of statements inside a function body

INT_GLOBALS = ["gi%d" % k for k in range(8)] + ["gn"]
CHAR_GLOBALS = ["gc0", "gc1"]
SIMILAR_GLOBALS = ["v%d" % k for k in range(64)]
SIMILAR_FUNCTIONS = 147
WORDS = ["alpha", "beta", "gamma", "delta", "eps", "zeta", "eta", "theta",
         "iota", "kappa", "lambda", "mu", "nu", "xi", "pi", "rho", "tau"]

GLOBALS = """\
/* Benchmark program: generated, do not edit. */
int gi0, gi1, gi2, gi3;
int gi4, gi5, gi6, gi7;
char gc0, gc1;
int ga[64];
char gb[128];
int gm[8][8];
int *gp;
char *gs;
int *gap[4];
char gmsg[] = "benchmark";
int gtab[] = {1, 2, 3, 5, 8, 13, 21, 34};
int gn = 5;
"""

# Argument kinds: i an int, s a pointer to char, p a pointer to int.
SIGNATURES = [(), ("i",), ("i", "i"), ("i", "s"), ("s",), ("p", "i"),
              ("i", "i", "s"), ("s", "i", "p")]
PARAM_NAMES = {"i": ["a", "b", "d"], "s": ["s"], "p": ["q"]}

LOCALS = ["  int i, j, k, n;", "  char c;", "  int *p;", "  char *r;",
          "  int v[8];", "  char w[16];"]


class Function:
    """What the statements of one function body may use."""

    def __init__(self, sig):
        self.ints = ["i", "j", "k", "n"]
        self.params = []
        used = {}
        for kind in sig:
            names = PARAM_NAMES[kind]
            name = names[used.get(kind, 0)]
            used[kind] = used.get(kind, 0) + 1
            self.params.append((name, kind))
            if kind == "i":
                self.ints.append(name)
        self.cptrs = ["r"] + [n for n, k in self.params if k == "s"]
        self.iptrs = ["p"] + [n for n, k in self.params if k == "p"]
        self.labels = []


class Generator:
    def __init__(self, seed, similar=False, lines=25000):
        self.rng = random.Random(seed)
        self.funcs = []   # (name, signature) of the functions written so far
        self.similar = similar
        self.int_globals = INT_GLOBALS + (SIMILAR_GLOBALS if similar else [])
        # Similar names: as many functions at every size, their bodies
        # longer or shorter.
        self.body_lines = BODY_LINES
        if similar:
            self.body_lines = max(40, lines // SIMILAR_FUNCTIONS - 52)

    # ----- expressions -------------------------------------------------
    def const(self):
        r = self.rng.random()
        if r < 0.6:
            return str(self.rng.randint(0, 99))
        if r < 0.8:
            return "0x%X" % self.rng.randint(1, 0x7FFF)
        return "'%s'" % self.rng.choice("abcxyz09")

    def index(self, f):
        if self.rng.random() < 0.5:
            return str(self.rng.randint(0, 7))
        return self.rng.choice(f.ints) + " & 7"

    def int_lvalue(self, f):
        r = self.rng.random()
        if r < 0.45:
            return self.rng.choice(f.ints)
        if r < 0.55:
            return self.rng.choice(self.int_globals)
        if r < 0.65:
            return "ga[%s]" % self.index(f)
        if r < 0.72:
            return "gm[%s][%s]" % (self.index(f), self.index(f))
        if r < 0.80:
            return "v[%s]" % self.index(f)
        if r < 0.88:
            return "*" + self.rng.choice(f.iptrs)
        if r < 0.94:
            return "c"
        return self.rng.choice(CHAR_GLOBALS)

    def int_atom(self, f, depth):
        r = self.rng.random()
        if r < 0.5:
            return self.int_lvalue(f)
        if r < 0.7:
            return self.const()
        if r < 0.76:
            return "%s[%s]" % (self.rng.choice(f.cptrs), self.index(f))
        if r < 0.80:
            return "gtab[%s]" % self.index(f)
        if r < 0.86 and depth > 0 and self.funcs:
            return self.call(f, depth - 1)
        if r < 0.93:
            lv = self.int_lvalue(f)
            return self.rng.choice(["++%s", "--%s", "%s++", "%s--"]) % lv
        return "w[%s]" % self.index(f)

    BINARY = ["+", "-", "*", "&", "|", "^", "<<", ">>", "==", "!=", "<",
              ">", "<=", ">=", "&&", "||", "+", "-", "/", "%"]

    def int_expr(self, f, depth):
        if depth <= 0:
            return self.int_atom(f, 0)
        r = self.rng.random()
        if r < 0.55:
            op = self.rng.choice(self.BINARY)
            left = self.int_expr(f, depth - 1)
            if op in ("/", "%"):
                right = str(self.rng.randint(1, 9))
            elif op in ("<<", ">>"):
                right = str(self.rng.randint(1, 7))
            else:
                right = self.int_expr(f, depth - 1)
            return "%s %s %s" % (left, op, right)
        if r < 0.65:
            return "(%s)" % self.int_expr(f, depth - 1)
        if r < 0.72:
            op = self.rng.choice(["-", "~", "!"])
            return "%s(%s)" % (op, self.int_expr(f, depth - 1))
        if r < 0.77:
            return "(%s ? %s : %s)" % (self.cond(f, depth - 1),
                                      self.int_expr(f, depth - 1),
                                      self.int_expr(f, depth - 1))
        return self.int_atom(f, depth)

    def cond(self, f, depth):
        r = self.rng.random()
        if r < 0.15:
            return "*" + self.rng.choice(f.cptrs)
        if r < 0.25:
            return "%s != 0" % self.rng.choice(f.iptrs + f.cptrs)
        if r < 0.35:
            return "!%s" % self.rng.choice(f.ints)
        op = self.rng.choice(["<", ">", "<=", ">=", "==", "!="])
        return "%s %s %s" % (self.int_expr(f, max(depth - 1, 0)), op,
                             self.int_expr(f, max(depth - 1, 0)))

    def cptr_expr(self, f):
        r = self.rng.random()
        if r < 0.3:
            return self.rng.choice(f.cptrs + ["gs"])
        if r < 0.45:
            return self.rng.choice(["gb", "gmsg", "w"])
        if r < 0.6:
            return "&gb[%s]" % self.index(f)
        if r < 0.75:
            return "%s + %s" % (self.rng.choice(f.cptrs), self.rng.randint(1, 4))
        return '"%s"' % self.string()

    def iptr_expr(self, f):
        r = self.rng.random()
        if r < 0.3:
            return self.rng.choice(f.iptrs + ["gp"])
        if r < 0.45:
            return self.rng.choice(["ga", "v", "gtab"])
        if r < 0.6:
            return "&ga[%s]" % self.index(f)
        if r < 0.7:
            return "&gm[%s][%s]" % (self.index(f), self.index(f))
        if r < 0.8:
            return "gap[%s]" % self.rng.randint(0, 3)
        if r < 0.9:
            return "&%s" % self.rng.choice(f.ints[:4] + self.int_globals)
        return "%s + %s" % (self.rng.choice(f.iptrs), self.rng.randint(1, 4))

    def string(self):
        text = " ".join(self.rng.sample(WORDS, self.rng.randint(1, 2)))
        return text + ("\\n" if self.rng.random() < 0.3 else "")

    def call(self, f, depth):
        name, sig = self.rng.choice(self.funcs[-40:])
        args = []
        for kind in sig:
            if kind == "i":
                args.append(self.int_expr(f, min(depth, 1)))
            elif kind == "s":
                args.append(self.cptr_expr(f))
            else:
                args.append(self.iptr_expr(f))
        return "%s(%s)" % (name, ", ".join(args))

    # ----- statements --------------------------------------------------
    def fits(self, text, indent):
        return len(text) + 2 * indent <= MAX_LINE

    def line(self, indent, make):
        """A statement line made by make(), retried until it fits."""
        for _ in range(20):
            text = make()
            if self.fits(text, indent):
                return "  " * indent + text
        return "  " * indent + "%s = 0;" % "i"

    def simple(self, f, indent):
        def make():
            r = self.rng.random()
            if r < 0.35:
                return "%s = %s;" % (self.int_lvalue(f), self.int_expr(f, 2))
            if r < 0.45:
                return "%s = %s;" % (self.rng.choice(["r", "gs"]), self.cptr_expr(f))
            if r < 0.55:
                return "%s = %s;" % (self.rng.choice(["p", "gp"]), self.iptr_expr(f))
            if r < 0.65 and self.funcs:
                return self.call(f, 1) + ";"
            if r < 0.72:
                lv = self.int_lvalue(f)
                return (self.rng.choice(["%s++;", "%s--;", "++%s;", "--%s;"]) % lv)
            if r < 0.78:
                return "*%s++ = %s;" % (self.rng.choice(f.cptrs), self.const())
            if r < 0.84:
                return "%s = %s = %s;" % (self.rng.choice(f.ints),
                                          self.rng.choice(self.int_globals),
                                          self.int_expr(f, 1))
            if r < 0.90:
                return "%s = %s, %s = %s;" % (
                    self.rng.choice(f.ints), self.int_expr(f, 1),
                    self.rng.choice(f.ints), self.int_expr(f, 1))
            if r < 0.95:
                return "w[%s] = %s;" % (self.index(f), self.int_expr(f, 1))
            return "gap[%d] = %s;" % (self.rng.randint(0, 3), self.iptr_expr(f))
        return [self.line(indent, make)]

    def block(self, f, indent, ctx, count):
        out = [("  " * indent) + "{"]
        for _ in range(count):
            out += self.statement(f, indent + 1, ctx)
        out.append(("  " * indent) + "}")
        return out

    def body(self, f, indent, ctx):
        """The statement under a control statement: a block or one line."""
        if ctx["depth"] >= MAX_DEPTH or self.rng.random() < 0.3:
            return self.simple(f, indent + 1)
        inner = dict(ctx, depth=ctx["depth"] + 1)
        return self.block(f, indent, inner, self.rng.randint(1, 4))

    def statement(self, f, indent, ctx):
        r = self.rng.random()
        deep = ctx["depth"] >= MAX_DEPTH
        if deep or r < 0.42:
            return self.simple(f, indent)
        loop = dict(ctx, loop=True, breakable=True)
        if r < 0.54:
            out = [self.line(indent, lambda: "if (%s)" % self.cond(f, 2))]
            out += self.body(f, indent, ctx)
            if self.rng.random() < 0.4:
                out.append("  " * indent + "else")
                out += self.body(f, indent, ctx)
            return out
        if r < 0.60:
            out = [self.line(indent, lambda: "while (%s)" % self.cond(f, 1))]
            return out + self.body(f, indent, loop)
        if r < 0.63:
            out = ["  " * indent + "while (1) {"]
            out += self.statement(f, indent + 1, dict(loop, depth=ctx["depth"] + 1))
            out.append(self.line(indent + 1, lambda: "if (%s) break;" % self.cond(f, 1)))
            out += self.simple(f, indent + 1)
            return out + ["  " * indent + "}"]
        if r < 0.68:
            out = ["  " * indent + "do"]
            out += self.block(f, indent, dict(loop, depth=ctx["depth"] + 1),
                              self.rng.randint(1, 3))
            out.append(self.line(indent, lambda: "while (%s);" % self.cond(f, 1)))
            return out
        if r < 0.76:
            v = self.rng.choice(f.ints[:4])
            out = [self.line(indent, lambda: "for (%s = 0; %s < %s; %s++)" % (
                v, v, self.int_atom(f, 0), v))]
            return out + self.body(f, indent, loop)
        if r < 0.78:
            out = ["  " * indent + "for (;;) {"]
            out += self.statement(f, indent + 1, dict(loop, depth=ctx["depth"] + 1))
            out.append(self.line(indent + 1, lambda: "if (%s) break;" % self.cond(f, 1)))
            return out + ["  " * indent + "}"]
        if r < 0.84:
            return self.switch(f, indent, ctx)
        if r < 0.87 and ctx["breakable"]:
            return self.line_list(indent, "if (%s) break;" % self.cond(f, 1))
        if r < 0.90 and ctx["loop"]:
            return self.line_list(indent, "if (%s) continue;" % self.cond(f, 1))
        if r < 0.93 and f.labels:
            label = self.rng.choice(f.labels)
            return self.line_list(indent, "if (%s) goto %s;" % (self.cond(f, 1), label))
        if r < 0.96:
            return self.line_list(indent, "if (%s) return %s;" % (
                self.cond(f, 1), self.int_expr(f, 1)))
        if r < 0.98:
            inner = dict(ctx, depth=ctx["depth"] + 1)
            return self.block(f, indent, inner, self.rng.randint(1, 3))
        return ["  " * indent + ";"]

    def line_list(self, indent, text):
        if self.fits(text, indent):
            return ["  " * indent + text]
        return ["  " * indent + "i++;"]

    def switch(self, f, indent, ctx):
        out = [self.line(indent, lambda: "switch (%s) {" % self.int_expr(f, 1))]
        inner = dict(ctx, breakable=True, depth=ctx["depth"] + 1)
        if self.rng.random() < 0.5:
            values = [str(v) for v in self.rng.sample(range(0, 40), self.rng.randint(2, 5))]
        else:
            values = ["'%s'" % c for c in self.rng.sample("abcdefgh", self.rng.randint(2, 5))]
        for value in values:
            out.append("  " * indent + "case %s:" % value)
            for _ in range(self.rng.randint(1, 2)):
                out += self.statement(f, indent + 1, inner)
            if self.rng.random() < 0.8:
                out.append("  " * (indent + 1) + "break;")
        if self.rng.random() < 0.6:
            out.append("  " * indent + "default:")
            out += self.statement(f, indent + 1, inner)
        out.append("  " * indent + "}")
        return out

    # ----- functions ---------------------------------------------------
    def function(self, number):
        sig = self.rng.choice(SIGNATURES)
        f = Function(sig)
        f.labels = ["L%d" % k for k in range(self.rng.randint(0, 3))]
        name = "f%d" % number
        names = [n for n, _ in f.params]
        out = ["", "%s(%s)" % (name, ", ".join(names))]
        for pname, kind in f.params:
            out.append({"i": "int %s;", "s": "char *%s;", "p": "int *%s;"}[kind] % pname)
        out.append("{")
        out += LOCALS
        # Pointers start valid, as a reader of the program would expect.
        out += ["  p = ga;", "  r = gb;"]
        ctx = {"depth": 0, "loop": False, "breakable": False}
        pending = list(f.labels)
        body = []
        while len(body) < self.body_lines:
            if pending and self.rng.random() < 0.05:
                body.append("%s:" % pending.pop())
                body += self.simple(f, 1)
            body += self.statement(f, 1, ctx)
        for label in pending:
            body.append("%s:" % label)
            body += self.simple(f, 1)
        out += body
        out.append(self.line(1, lambda: "return %s;" % self.int_expr(f, 2)))
        out.append("}")
        self.funcs.append((name, sig))
        return out

    def program(self, lines):
        out = GLOBALS.splitlines()
        if self.similar:
            for k in range(0, len(SIMILAR_GLOBALS), 8):
                out.append("int %s;" % ", ".join(SIMILAR_GLOBALS[k:k + 8]))
        number = 0
        main = ["", "main()", "{", "  gp = ga;", "  gs = gb;", "  return 0;", "}"]
        while True:
            fn = self.function(number)
            if len(out) + len(fn) + len(main) > lines and number > 0:
                break
            out += fn
            number += 1
        return out + main


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--lines", type=int, default=25000, help="lines to write, about")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--names", choices=["plain", "similar"], default="plain",
                    help="similar: many globals with names alike (v0 ... v63, f0 ... f149)")
    args = ap.parse_args()
    if not 1000 <= args.lines <= 31000:
        ap.error("--lines must be between 1000 and 31000 (the compiler counts lines in 16 bits)")
    gen = Generator(args.seed, args.names == "similar", args.lines)
    text = "\n".join(gen.program(args.lines)) + "\n"
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
