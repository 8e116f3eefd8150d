#!/usr/bin/env python3
"""Writes the schedule files shipped in default_data/schedules.

Each is a balanced season of a league without conferences or divisions: a
round robin by the circle method, every pair meeting `cycles` times with the
home side turning each cycle, so every club has as many home as away games.
Every club plays on every game day; the days fall two, two and three days
apart, three game days a week and never three days running.

Run from the repository root: python3 tools/schedules/make_schedules.py
"""
import datetime
import os

# (file name, clubs, meetings of every pair, start month, start day)
SHAPES = [
    ("RHL_2014.xml", 14, 4, 10, 1),
    ("RJL_2014.xml", 10, 4, 9, 24),
]
GAPS = [2, 2, 3]


def rounds(n):
    """The circle method: n - 1 rounds of n / 2 pairs, each pair once."""
    clubs = list(range(n))
    out = []
    for r in range(n - 1):
        pairs = []
        for i in range(n // 2):
            a, b = clubs[i], clubs[n - 1 - i]
            # The fixed club alternates home and away from round to round.
            pairs.append((a, b) if (i > 0 or r % 2 == 0) else (b, a))
        out.append(pairs)
        clubs = [clubs[0]] + [clubs[-1]] + clubs[1:-1]
    return out


def write(name, n, cycles, month, day):
    games_per_team = (n - 1) * cycles
    lines = [
        '<?xml version="1.0" encoding="ISO-8859-1"?>',
        "",
        '<SCHEDULE type="G%d_T%d" games_per_team="%d" start_day_of_week="%d" start_month="%d" '
        'start_day="%d" start_year="-1" allstar_game_day="">' % (games_per_team, n, games_per_team, datetime.date(2014, month, day).isoweekday(), month, day),
        "",
        "<GAMES>",
    ]
    game_day = 1
    gap = 0
    for cycle in range(cycles):
        for pairs in rounds(n):
            for home, away in pairs:
                if cycle % 2 == 1:
                    home, away = away, home
                lines.append('<GAME day="%d" time="2005" away="%d" home="%d" arena="-1"/>' % (game_day, away, home))
            game_day += GAPS[gap % len(GAPS)]
            gap += 1
    lines += ["</GAMES>", "</SCHEDULE>", ""]
    path = os.path.join("default_data", "schedules", name)
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(lines))
    print("wrote", path)


for shape in SHAPES:
    write(*shape)
