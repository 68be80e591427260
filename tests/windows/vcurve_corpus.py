#!/usr/bin/env python3
"""A deterministic corpus of vcurve invocations, one per line, arguments
separated by tabs (the form `vcurve --batch` reads), every one with
--format json. It aims at the places where a build's number code can go its
own way: texts of 20 to 40 significant digits, texts exactly at a rounding
tie (halfway between two neighbouring extended values when read, halfway
between two three-decimal texts when written) and texts next to one, both
decimal separators, exponents, and rejected fields.

    vcurve_corpus.py [--seed N] [--cases N] > corpus.txt"""
import argparse
import random
from fractions import Fraction

REFERENCES = ["vertex", "start", "end"]


def exact_decimal(value):
    """The exact decimal text of a fraction whose denominator is a power of two."""
    value = Fraction(value)
    sign = "-" if value < 0 else ""
    value = abs(value)
    whole, rest = divmod(value.numerator, value.denominator)
    digits = ""
    while rest:
        rest *= 10
        digit, rest = divmod(rest, value.denominator)
        digits += str(digit)
    return sign + str(whole) + ("." + digits if digits else "")


def extended_tie(rng, low_exponent, high_exponent):
    """A value exactly halfway between two neighbouring 64-bit-significand
    values: (2m + 1) * 2^(e - 1), m having its top bit set."""
    m = rng.getrandbits(63) | (1 << 63)
    e = rng.randint(low_exponent, high_exponent)
    return Fraction(2 * m + 1) * Fraction(2) ** (e - 1)


def significant(text, count):
    """The text cut to its first count significant digits (toward zero)."""
    out, seen, started = "", 0, False
    for c in text:
        if c.isdigit():
            if c != "0" or started:
                started = True
                seen += 1
            if seen > count:
                if "." not in out and "." in text[len(out):]:
                    out += "0" * (text.index(".") - len(out)) if text.index(".") > len(out) else ""
                break
        out += c
    return out.rstrip(".")


def bump_last(text):
    """The text with one unit added in its last digit (a positive text)."""
    digits = list(text)
    i = len(digits) - 1
    while i >= 0:
        if digits[i].isdigit():
            if digits[i] != "9":
                digits[i] = str(int(digits[i]) + 1)
                return "".join(digits)
            digits[i] = "0"
        i -= 1
    return "1" + "".join(digits)


def random_digits(rng, count, point_at):
    """A text of count significant digits with the point after point_at of them."""
    digits = str(rng.randint(1, 9)) + "".join(str(rng.randint(0, 9)) for _ in range(count - 1))
    if point_at <= 0:
        return "0." + "0" * -point_at + digits
    if point_at >= count:
        return digits + "0" * (point_at - count)
    return digits[:point_at] + "." + digits[point_at:]


def long_text(rng, magnitude):
    """A text of 20 to 40 significant digits, about 10^magnitude."""
    return random_digits(rng, rng.randint(20, 40), magnitude + 1)


def tie_texts(rng, low_exponent, high_exponent):
    """A reading tie, and texts next to it: cut to 20 to 40 digits (below
    the tie) and the cut one bumped in its last digit (above it)."""
    tie = exact_decimal(extended_tie(rng, low_exponent, high_exponent))
    below = significant(tie, rng.randint(20, 40))
    return [tie, below, bump_last(below)]


def with_separator(text, separator):
    return text.replace(".", separator)


def case(rng, kind):
    g1 = f"{rng.uniform(-0.08, 0.08):.{rng.randint(1, 6)}f}"
    g2 = f"{rng.uniform(-0.08, 0.08):.{rng.randint(1, 6)}f}"
    length = f"{rng.uniform(1, 400):.{rng.randint(0, 3)}f}"
    elevation = f"{rng.uniform(-50, 2000):.{rng.randint(0, 4)}f}"
    station = f"{rng.uniform(0, 50000):.{rng.randint(0, 4)}f}"
    mode, segmentation = "--count", str(rng.randint(1, 60))
    if kind == "long":
        g1 = ("-" if rng.random() < 0.5 else "") + long_text(rng, -2)
        g2 = ("-" if rng.random() < 0.5 else "") + long_text(rng, -2)
        length = long_text(rng, rng.randint(0, 2))
        elevation = long_text(rng, rng.randint(0, 3))
        station = long_text(rng, rng.randint(0, 4))
        if rng.random() < 0.5:
            mode, segmentation = "--every", long_text(rng, 0)
    elif kind == "read-tie":
        # Grades near 0.02, lengths and elevations near 100 to 1000, stations
        # beyond 2^64 where the spacing is 2 and the integer ties are short.
        field = rng.choice(["g1", "g2", "length", "elevation", "station"])
        texts = {"g1": tie_texts(rng, -69, -68), "g2": tie_texts(rng, -69, -68),
                 "length": tie_texts(rng, -57, -55), "elevation": tie_texts(rng, -57, -54),
                 "station": [str(2 ** 64 + 2 * rng.randint(0, 10 ** 6) + 1)]}[field]
        text = rng.choice(texts)
        if field == "g2" or (field == "g1" and rng.random() < 0.5):
            text = "-" + text
        g1, g2, length, elevation, station = {
            "g1": (text, g2, length, elevation, station), "g2": (g1, text, length, elevation, station),
            "length": (g1, g2, text, elevation, station), "elevation": (g1, g2, length, text, station),
            "station": (g1, g2, length, elevation, text)}[field]
    elif kind == "write-tie":
        # Stations, elevations and offsets exactly halfway between two
        # three-decimal texts (odd sixteenths), or next to that.
        sixteenth = Fraction(rng.choice([1, 3, 5, 7, 9, 11, 13, 15]), 16)
        station_value = rng.randint(0, 20000) + sixteenth
        elevation_value = rng.randint(0, 900) + Fraction(rng.choice([1, 3, 5, 7, 9, 11, 13, 15]), 16)
        station = exact_decimal(station_value)
        # Next to the tie, 20 to 40 significant digits: just above or just below.
        pad = rng.randint(20, 40) - sum(c.isdigit() for c in station.lstrip("0."))
        near = rng.choice(["at", "at", "above", "below"])
        if near == "above" and pad > 0:
            station = station + "0" * (pad - 1) + "1"
        elif near == "below" and pad > 0:
            station = station[:-1] + "4" + "9" * pad
        elevation = exact_decimal(elevation_value)
        length = str(rng.choice([1, 2, 4, 8, 16, 100]))
        g1, g2 = "0.0625", "-0.125"
        mode, segmentation = "--count", str(int(length) * 16 if int(length) <= 16 else 1600)
    elif kind == "exponent":
        g1 = f"{rng.randint(1, 99)}e-{rng.randint(2, 4)}"
        g2 = f"-{rng.randint(1, 99)}E-{rng.randint(2, 4)}"
        length = f"{rng.randint(1, 9)}.{rng.randint(0, 99)}e{rng.randint(0, 2)}"
        elevation = f"{rng.randint(1, 999)}E+{rng.randint(0, 1)}"
        station = f".{rng.randint(1, 9999)}e{rng.randint(1, 4)}"
    elif kind == "rejected":
        # A field that fails: a wrong character, an empty text, a length of
        # zero, or a count out of range.
        which = rng.randint(0, 5)
        bad = rng.choice(["abc", "", "1..2", "e5", "--1", "1e99999", "0x10"])
        if which == 0: g1 = bad
        elif which == 1: g2 = bad
        elif which == 2: length = rng.choice([bad, "0", "-5"])
        elif which == 3: elevation = bad
        elif which == 4: station = bad
        else: segmentation = rng.choice(["0", "100001", "2.5", bad])
    if kind in ("plain", "read-tie", "write-tie", "exponent") and rng.random() < 0.3:
        mode = "--every"
        segmentation = f"{float(length) / rng.randint(1, 40):.{rng.randint(1, 8)}f}"
    separator = rng.choice([".", ","])
    texts = [with_separator(t, separator) for t in (g1, g2, length, elevation, station, segmentation)]
    if kind == "rejected" and rng.random() < 0.3:
        # The other separator than the one in force: the field is refused.
        texts[0] = with_separator(g1 if "." in g1 else "0.02", "," if separator == "." else ".")
    args = ["--g1", texts[0], "--g2", texts[1], "--length", texts[2], "--elevation", texts[3],
            "--station", texts[4], "--elevation-at", rng.choice(REFERENCES),
            "--station-at", rng.choice(REFERENCES), mode, texts[5], "--separator", separator, "--format", "json"]
    return "\t".join(args)


def corpus(seed=20240607, cases=300):
    rng = random.Random(seed)
    kinds = ["plain", "long", "read-tie", "write-tie", "exponent", "rejected"]
    weights = [3, 4, 4, 3, 1, 2]
    # The crest example first, in both separators.
    lines = ["\t".join(["--g1", "0" + s + "02", "--g2", "-0" + s + "03", "--length", "100", "--elevation", "100",
                        "--station", "1000", "--count", "4", "--separator", s, "--format", "json"]) for s in ".,"]
    while len(lines) < cases:
        lines.append(case(rng, rng.choices(kinds, weights)[0]))
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=20240607)
    parser.add_argument("--cases", type=int, default=300)
    options = parser.parse_args()
    print("\n".join(corpus(options.seed, options.cases)))


if __name__ == "__main__":
    main()
