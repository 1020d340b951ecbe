#!/usr/bin/env python3
"""Writes the seed corpus (files of the default world and small hand-made files, as data files:
UTF-16LE with byte-order mark, CR LF after every line) and the dictionary of values the fuzzers
splice in. Run again after the world changes."""

import pathlib
import shutil

HERE = pathlib.Path(__file__).resolve().parent
WORLD = HERE.parent / "world"
CORPUS = HERE / "corpus"
DICTIONARY = HERE / "datafiles.dict"

# Values worth trying in any line: numbers at and past every bound, names that are not plain
# file names, the texts the formats give meaning to.
TOKENS = ["\r\n", "nan", "inf", "-inf", "1e300", "1e999", "0x10", "+", "-", " ", ".", "..", "/",
          "\\", ":", "0", "32767", "32768", "-32768", "-32769", "2147483648", "99999999999",
          "Winner ", "Winner 1", "Match 1:", "NP", "P", "GK", "DFL", "Neutral", "\u00fc",
          "\U0001F600"]
# Code units that are not text of their own.
UNITS = {"bom": b"\xff\xfe", "high_surrogate": b"\x00\xd8", "low_surrogate": b"\x00\xdc",
         "nul": b"\x00\x00", "lone_cr": b"\x0d\x00", "lone_lf": b"\x0a\x00"}


def encode(lines):
    return b"\xff\xfe" + "".join(line + "\r\n" for line in lines).encode("utf-16-le")


def world_lines(relative):
    text = (WORLD / relative).read_text(encoding="utf-8").replace("\r", "")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def seeds():
    yield "teamfile", "greywater", encode(world_lines("Teams/Greywater"))
    yield "teamfile", "kestrel-vale", encode(world_lines("Teams/Kestrel Vale"))
    yield "teamfile", "no-players", encode(["60"])
    yield "teamfile", "blanks-and-decimals", encode(["7.5", " Ann Abbott ", "9.5", "GK",
                                                     "Bo", "0", "FDC"])
    # Found by the fuzzer: a skill the line-up ratings cannot take a whole part of.
    yield "teamfile", "skill-inf", encode(["60", "Ann", "inf", "GK"])

    yield "stadiumlist", "world", encode(world_lines("stadiums.twk"))
    yield "stadiumlist", "none", encode(["0"])
    yield "stadiumlist", "lines-after-count", encode(["1", "Neutral", "Field", "Town", "500",
                                                      "extra"])

    yield "league", "world", encode(world_lines("Leagues/Premier Division.leg"))
    yield "league", "no-fixtures", encode(["Two", "2", "Lions", "Tigers", "0"])
    yield "league", "played", encode(["Mini", "2", "Lions", "Tigers", "2", "P", "Lions",
                                      "Tigers", "NP", "Tigers", "Lions"])

    yield "knockout", "world", encode(world_lines("Tournies/Tarnwick Cup.trn"))
    yield "knockout", "two-teams", encode(["1", "Duel", "2", "Lions", "Tigers", "NP", "Lions",
                                           "Tigers", "Winner 1"])
    yield "knockout", "semi-played", encode(["3", "Four", "4", "A", "B", "C", "D",
                                             "P", "A", "B", "A", "NP", "C", "D", "Winner 2",
                                             "NP", "A", "Winner 2", "Winner 3"])

    # The standings target reads its team count from the first byte.
    standings = ["Lions", "2", "1", "1", "0", "3", "1", "4",
                 "Tigers", "2", "0", "1", "1", "1", "3", "1"]
    yield "standings", "two-teams", bytes([2]) + encode(standings)
    yield "standings", "first-of-two", bytes([1]) + encode(standings)
    yield "standings", "none", bytes([0]) + encode([])

    yield "scorers", "two", encode(["Ann Abbott", "Lions", "2", "Bo Brennan", "Tigers", "1"])
    yield "scorers", "empty", encode([])

    block1 = ["Match 1:", "Lions 2 vs Tigers 1", "Venue: Field", "Total Attendence: 900",
              "Winner: Lions"]
    block3 = ["Match 3:", "Lions 1(4) vs Tigers 1(3)", "Venue: Field", "Total Attendence: 0",
              "Winner: Lions"]
    yield "results", "one", encode(block1)
    yield "results", "two", encode(block1 + [""] + block3)

    # The write paths: a first byte that picks the file and what is done, then the file.
    yield from write_path_seeds()


def write_path_seeds():
    # The bookkeeping target's files, as it writes them before each input, in the order of its
    # first byte (modulo 7); first byte // 7 picks how the match ends.
    league = ["Mini", "3", "Bears", "Lions", "Tigers", "3", "P", "Bears", "Lions",
              "NP", "Lions", "Tigers", "NP", "Tigers", "Bears"]
    cup = ["3", "Cup", "4", "Bears", "Lions", "Tigers", "Wolves",
           "NP", "Lions", "Tigers", "Winner 1", "P", "Bears", "Wolves", "Bears",
           "NP", "Winner 1", "Bears", "Winner 3"]
    standings = ["Bears", "1", "0", "0", "1", "0", "2", "0", "Lions", "1", "1", "0", "0", "2",
                 "0", "3", "Tigers", "0", "0", "0", "0", "0", "0", "0"]
    results = ["Match 1:", "Bears 0 vs Lions 2", "Venue: Park, Town",
               "Total Attendence: 900 (90%)", "Winner: Lions"]
    files = [("leg", league), ("trn", cup), ("rec", standings),
             ("league-sco", ["Ann", "Lions", "2"]), ("league-lrs", results),
             ("cup-sco", ["Ann", "Bears", "1"]), ("cup-lrs", results)]
    for index, (name, lines) in enumerate(files):
        yield "bookkeeping", name, bytes([index]) + encode(lines)
    # Eight teams with a match decided in every round but the one stored, one of them by a toss:
    # the winners the bracket check follows.
    cup8 = ["7", "Cup", "8", "Bears", "Lions", "Tigers", "Wolves", "Hawks", "Owls", "Foxes",
            "Stags",
            "NP", "Lions", "Tigers", "Winner 1", "P", "Bears", "Wolves", "Bears",
            "P", "Hawks", "Owls", "Owls (By Toss)", "P", "Foxes", "Stags", "Foxes",
            "NP", "Winner 1", "Bears", "Winner 5", "P", "Owls", "Foxes", "Foxes",
            "NP", "Winner 5", "Foxes", "Winner 7"]
    yield "bookkeeping", "trn-eight-teams", bytes([1]) + encode(cup8)
    yield "bookkeeping", "trn-eight-teams-away-win", bytes([1 + 7 * 2]) + encode(cup8)
    yield "bookkeeping", "trn-shoot-out", bytes([1 + 7 * 3]) + encode(cup)
    yield "bookkeeping", "trn-toss", bytes([1 + 7 * 4]) + encode(cup)
    yield "bookkeeping", "rec-draw", bytes([2 + 7 * 1]) + encode(standings)
    yield "bookkeeping", "leg-away-win", bytes([7 * 2]) + encode(league)
    yield "bookkeeping", "sco-at-limit", bytes([3]) + encode(["Ann", "Lions", "32767"])

    # The editors: bit 0 team (0) or stadiums (1), bits 1-2 and 3-4 the edits, 5-7 the row.
    team = encode(world_lines("Teams/Greywater"))
    yield "editors", "team-add-add", bytes([0b000_00_00_0]) + team
    yield "editors", "team-delete-up", bytes([0b011_10_01_0]) + team
    yield "editors", "team-down-delete", bytes([0b001_01_11_0]) + team
    yield "editors", "team-none", bytes([0b000_01_00_0]) + encode(["60"])
    stadiums = encode(world_lines("stadiums.twk"))
    yield "editors", "stadiums-add-remove", bytes([0b000_10_01_1]) + stadiums
    yield "editors", "stadiums-remove-remove", bytes([0b001_11_10_1]) + stadiums
    yield "editors", "stadiums-one", bytes([0b000_10_10_1]) + encode(["1", "Neutral", "Field",
                                                                      "Town", "500"])

    # The championship editor and play dialog: bit 0 league (0) or knock-out (1).
    yield "championship", "league", bytes([0]) + encode(world_lines("Leagues/Premier Division.leg"))
    yield "championship", "knockout", bytes([1]) + encode(world_lines("Tournies/Tarnwick Cup.trn"))
    yield "championship", "bad-name", bytes([0]) + encode(["..", "2", "Lions", "Tigers", "0"])


def write_dictionary():
    def escaped(data):
        return "".join("\\x%02x" % byte for byte in data)

    entries = [("value%d" % i, token.encode("utf-16-le")) for i, token in enumerate(TOKENS)]
    entries += UNITS.items()
    text = "# Written by makecorpus.py: values as the data files hold them (UTF-16LE).\n"
    text += "".join('%s="%s"\n' % (name, escaped(data)) for name, data in entries)
    DICTIONARY.write_text(text)


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    for target, name, data in seeds():
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(data)
    write_dictionary()


if __name__ == "__main__":
    main()
