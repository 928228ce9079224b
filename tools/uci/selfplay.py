#!/usr/bin/env python3
"""Plays veldaro-engine against itself through two UCI processes.

    selfplay.py ENGINE [MOVETIME_MS] [MAX_PLIES]

Each move is sent back to both engines in the position command; an engine that finds a move
illegal says so with "info string illegal move", which ends the game as a fault. The game ends
when the side to move has no move (bestmove 0000) or at the ply limit.
"""
import subprocess
import sys


class Engine:
    def __init__(self, path):
        self.p = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.send("uci")
        self.wait("uciok")

    def send(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def wait(self, prefix):
        lines = []
        while True:
            line = self.p.stdout.readline()
            if not line:
                raise RuntimeError("engine ended")
            lines.append(line.strip())
            if line.startswith(prefix):
                return lines

    def quit(self):
        self.send("quit")
        self.p.wait(timeout=10)


def main():
    path = sys.argv[1]
    movetime = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    maxplies = int(sys.argv[3]) if len(sys.argv) > 3 else 400
    engines = [Engine(path), Engine(path)]
    for e in engines:
        e.send("ucinewgame")
    moves = []
    result = "ply limit"
    depths = []
    while len(moves) < maxplies:
        e = engines[len(moves) % 2]
        e.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
        e.send("go movetime %d" % movetime)
        out = e.wait("bestmove")
        bad = [l for l in out if l.startswith("info string illegal")]
        if bad:
            result = "fault: " + "; ".join(bad)
            break
        infos = [l.split() for l in out if l.startswith("info depth")]
        if infos:
            depths.append(int(infos[-1][2]))
        move = out[-1].split()[1]
        if move == "0000":
            said = [l[12:] for l in out if l.startswith("info string")]
            result = "%s after %d plies" % (said[-1] if said else "no move", len(moves))
            break
        moves.append(move)
    for e in engines:
        e.quit()
    print(" ".join(moves))
    print("plies:", len(moves), "result:", result)
    if depths:
        print("average depth reached: %.1f" % (sum(depths) / len(depths)))
    return 0 if not result.startswith("fault") else 1


if __name__ == "__main__":
    sys.exit(main())
