#!/usr/bin/env python3
"""Checks every line of the opening book with Debian's stockfish.

    tools/position/book_vs_stockfish.py [--depth N] [--limit CP] [--jobs J]
                                        path/to/veldaro-position [OPENING.LIB]

Decodes the book with `veldaro-position book`, lets stockfish evaluate every position along
every line (each ply) to a fixed depth, and prints, from white's side in centipawns, the
evaluation at the end of each line and the worst one along it. Ends with the worst position of
the whole book for each side and exits 1 when any position lies beyond --limit (default 100, one
pawn: a side clearly worse).

stockfish is a development tool here, not a part of the program (apt-get install stockfish).
"""

import argparse
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

MATE = 10000


def find_stockfish():
    for name in ("stockfish", "/usr/games/stockfish"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("stockfish is not installed (apt-get install stockfish)")


class Stockfish:
    def __init__(self, path):
        self.p = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  text=True, bufsize=1)
        self.send("uci")
        self.wait("uciok")
        self.send("setoption name Threads value 1")
        self.send("setoption name Hash value 64")
        self.send("isready")
        self.wait("readyok")

    def send(self, line):
        self.p.stdin.write(line + "\n")

    def wait(self, word):
        for line in self.p.stdout:
            if line.startswith(word):
                return line
        raise RuntimeError("stockfish ended")

    def evaluate(self, moves, depth):
        """The score of the position after moves, from white's side."""
        self.send("ucinewgame")
        self.send("position startpos moves " + " ".join(moves) if moves else "position startpos")
        self.send("go depth %d" % depth)
        score = 0
        for line in self.p.stdout:
            words = line.split()
            if "score" in words:
                i = words.index("score")
                kind, value = words[i + 1], int(words[i + 2])
                score = value if kind == "cp" else (MATE if value > 0 else -MATE)
            if line.startswith("bestmove"):
                break
        return score if len(moves) % 2 == 0 else -score

    def close(self):
        self.send("quit")
        self.p.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--depth", type=int, default=18)
    ap.add_argument("--limit", type=int, default=100)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("tool")
    ap.add_argument("book", nargs="?")
    args = ap.parse_args()

    cmd = [args.tool, "book"] + ([args.book] if args.book else [])
    lines = [l.split() for l in subprocess.run(cmd, check=True, capture_output=True,
                                                text=True).stdout.splitlines()]
    positions = sorted({tuple(l[:n]) for l in lines for n in range(1, len(l) + 1)})

    path = find_stockfish()
    engines = [Stockfish(path) for _ in range(args.jobs)]
    chunks = [positions[i::args.jobs] for i in range(args.jobs)]

    def run(k):
        return {p: engines[k].evaluate(list(p), args.depth) for p in chunks[k]}

    scores = {}
    with ThreadPoolExecutor(args.jobs) as pool:
        for part in pool.map(run, range(args.jobs)):
            scores.update(part)
    for e in engines:
        e.close()

    print("%d lines, %d positions, stockfish depth %d (centipawns, white's side)"
          % (len(lines), len(positions), args.depth))
    bad = 0
    for l in lines:
        along = [scores[tuple(l[:n])] for n in range(1, len(l) + 1)]
        worst = max(along, key=abs)
        flag = "  <-- beyond %d" % args.limit if abs(worst) > args.limit else ""
        bad += bool(flag)
        print("end %+5d  worst %+5d  %s%s" % (along[-1], worst, " ".join(l), flag))
    for side, pick in (("white", min), ("black", max)):
        p = pick(positions, key=lambda q: scores[q])
        print("worst for %s: %+d after %s" % (side, scores[p], " ".join(p)))
    print("%d lines beyond %d" % (bad, args.limit))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
