#!/usr/bin/env python3
"""The solve as an everyday Python program would write it, the baseline that
the whole-process solve is compared with.

    peer_solve.py WORDLIST [R1,R2,R3,R4,R5]

Reads a plain word list as the import does (a word is a run of the letters a
to z once A to Z are lower-cased), keeps its five-letter words in a set, and
prints what `vantrel-cli solve` prints for the same words: the candidates in
order, their count, and every solution block, found by the straightforward
search (each level tries the candidates of its initial in order; a word takes
the lowest unused cell holding its letter in each row below the top one).
"""

import itertools
import re
import sys


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: peer_solve.py WORDLIST [R1,R2,R3,R4,R5]")
    rows = (sys.argv[2] if len(sys.argv) == 3 else "ABGTW,UARLP,APTLA,SIILC,PESHN").split(",")
    with open(sys.argv[1], "rb") as f:
        text = f.read().lower()
    # A CR joins the letters on its two sides.
    words = set(w for w in re.findall(rb"[a-z]+", text.replace(b"\r", b"")) if len(w) == 5)

    candidates = sorted(set("".join(letters) for letters in itertools.product(*rows)
                            if "".join(letters).lower().encode() in words))
    out = candidates + ['The "Possible words" list has %d words' % len(candidates)]

    chosen = [""] * 5

    def solve(level, grid):
        if level == 5:
            out.extend(["", "Solution!"] + chosen)
            return
        for word in candidates:
            if word[0] != rows[0][level]:
                continue
            used = [list(row) for row in grid]
            for row in range(1, 5):
                if word[row] not in used[row]:
                    break
                used[row][used[row].index(word[row])] = " "
            else:
                chosen[level] = word
                solve(level + 1, used)

    solve(0, [list(row) for row in rows])
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
