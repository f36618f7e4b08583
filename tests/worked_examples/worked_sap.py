#!/usr/bin/env python3
"""Works out the SAP 2005 worksheet (version 9.80, annual method) line by line
for the dwellings of this folder, independently of the engine.

Each dwelling's inputs are in NN_name.inputs; this script writes NN_name.worked
beside it: the inputs again, and the value of every box the calculation writes,
as the reference that tests/worked_examples/worked_example_test.cpp holds the
engine against. The worksheet method is written out again below in plain
Python, step by step and line by line, with its tables; nothing here calls or
imports the program.

    python3 tests/worked_examples/worked_sap.py            # rewrite every .worked file
    python3 tests/worked_examples/worked_sap.py --unmended --out DIR
        # the same figures by the calculation as first designed, without the
        # mends below (on-peak row by floor area, emitter's heating type
        # and responsiveness, water heater efficiency, cylinder volume for
        # line 47, thermal bridging by construction details, the Table 4c
        # adjustment of lines 83 and 86, the rating never below 1); the test program
        # runs against such a folder with WENDREL_WORKED_EXAMPLES=DIR
    python3 tests/worked_examples/worked_sap.py --by-mend
        # each dwelling's SAP rating as designed, with each mend alone and with all
    python3 tests/worked_examples/worked_sap.py --import-boxes DUMP NAME
        # NAME.inputs from the `wendrel-calc --no-calc --boxes FILE.dbl` text
        # of a data file: its non-zero inputs and the choices the calculation reads

Standard library only. Numbers are IEEE doubles as in the program, and every
formula is evaluated in the order the worksheet writes it, so the figures come
out to the last bit where the same C library is used.

Inputs file: one setting a line, `#` starts a comment.
    box N = VALUE            a worksheet box
    opt N = VALUE            a choice (Opts element); opt 101 = 2 works the energy
                             for lighting (boxes 235 and 280) out by Appendix L
    water_heater = main | secondary | separate
    water_heater_efficiency = VALUE     per cent, for `separate`
    thermal_bridging = default | accredited | y | psi
    thermal_bridging_value = VALUE      y (W/m2K) for `y`, the sum of length x psi (W/K) for `psi`
The four named inputs are the two choices the worksheet gained beside line 86
and line 34; they are named rather than numbered because the data file slots
that keep them are set in SLOTS below (0 = not known yet), and are copied into
every .worked file so the test places them where the program keeps them.
"""

import argparse
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BOX_TABLE = os.path.join(HERE, "..", "..", "worksheet", "box_table.cpp")

# Where the program keeps the two choices and their typed values: the Opts
# element of each choice with the item index of each answer, and the box of
# each typed value. 0 means the program has no slot for it yet.
SLOTS = {
    "water_heater": ("opt", 38, {"main": 0, "secondary": 1, "separate": 2}),
    "water_heater_efficiency": ("box", 212, None),
    "thermal_bridging": ("opt", 39, {"default": 0, "accredited": 1, "y": 2, "psi": 3}),
    "thermal_bridging_value": ("box", 82, None),
}
NAMED_DEFAULTS = {"water_heater": "main", "water_heater_efficiency": 0.0,
                  "thermal_bridging": "default", "thermal_bridging_value": 0.0}

# Choices the calculation reads; other Opts (language, colours, the system
# shown on tab 7) do not change a figure.
CALC_OPTS = (3, 4, 5, 6, 8, 9, 11, 21, 22, 23, 24, 33, 34, 35, 36, 37, 101)
RATING_BAND_OPT = 10


# --------------------------------------------------------------------------
# Worksheet state

class Boxes:
    """Boxes 1..400, all 0 unless given; remembers which boxes were written."""

    def __init__(self, given):
        self.v = [0.0] * 401
        for n, value in given.items():
            self.v[n] = float(value)
        self.written = set()

    def __getitem__(self, n):
        return self.v[n]

    def __setitem__(self, n, value):
        self.v[n] = float(value)
        self.written.add(n)


def trunc(x):
    """Truncation toward zero to an integer."""
    return int(math.trunc(x))


def div_trunc(a, b):
    """Integer division truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def div_or_zero(a, b):
    return 0.0 if b == 0 else a / b


# --------------------------------------------------------------------------
# Tables

# Mean internal temperature of the living area by HLP 1.0, 1.5 .. 6.0 and
# heating type 1..5 (line 70)
LIVING_AREA = [
    [18.88, 19.32, 19.76, 20.21, 20.66],
    [18.88, 19.31, 19.76, 20.2, 20.64],
    [18.85, 19.3, 19.75, 20.19, 20.63],
    [18.81, 19.26, 19.71, 20.17, 20.61],
    [18.74, 19.19, 19.66, 20.13, 20.59],
    [18.62, 19.1, 19.59, 20.08, 20.57],
    [18.48, 18.99, 19.51, 20.03, 20.54],
    [18.33, 18.86, 19.42, 19.97, 20.51],
    [18.16, 18.73, 19.32, 19.9, 20.48],
    [17.98, 18.59, 19.21, 19.82, 20.45],
    [17.78, 18.44, 19.08, 19.73, 20.4],
]
# Temperature difference between the zones by HLP and control type 1..3 (line 74)
ZONE_DIFFERENCE = [
    [0.4, 1.41, 1.75], [0.6, 1.49, 1.92], [0.79, 1.57, 2.08], [0.97, 1.65, 2.22],
    [1.15, 1.72, 2.35], [1.32, 1.79, 2.48], [1.48, 1.85, 2.61], [1.63, 1.9, 2.72],
    [1.76, 1.94, 2.83], [1.89, 1.97, 2.92], [2.0, 2.0, 3.0],
]
# Degree days by base temperature 1.0 .. 20.5 (line 80)
DEGREE_DAYS = [[d] for d in (
    0, 30, 60, 95, 125, 150, 185, 220, 265, 310,
    360, 420, 480, 550, 620, 695, 775, 860, 950, 1045,
    1140, 1240, 1345, 1450, 1560, 1670, 1780, 1900, 2015, 2130,
    2250, 2370, 2490, 2610, 2730, 2850, 2970, 3090, 3210, 3330)]
# Secondary fraction in per cent, by HLP and the column a box 219 code names
SECONDARY_FRACTION = [
    [21.0, 19.63, 18.58], [21.0, 19.63, 18.58], [21.0, 19.61, 18.55], [21.0, 19.58, 18.5],
    [21.0, 19.53, 18.4], [21.0, 19.45, 18.26], [21.0, 19.36, 18.11], [21.0, 19.27, 17.94],
    [21.0, 19.16, 17.75], [21.0, 19.04, 17.54], [21.0, 18.93, 17.32],
]
# Fraction of electric water heating at the on-peak rate, rows keyed
# 40, 60 .. 420, columns 1..7 (line 90)
ON_PEAK_A = [
    [0.12, 0.07, 0.02, 0, 0.06, 0, 0], [0.14, 0.09, 0.03, 0, 0.08, 0, 0],
    [0.17, 0.1, 0.04, 0, 0.1, 0, 0], [0.19, 0.12, 0.05, 0, 0.11, 0, 0],
    [0.21, 0.14, 0.06, 0, 0.13, 0.01, 0], [0.24, 0.15, 0.06, 0.01, 0.14, 0.02, 0],
    [0.26, 0.16, 0.07, 0.01, 0.16, 0.02, 0], [0.27, 0.18, 0.08, 0.02, 0.17, 0.02, 0],
    [0.29, 0.19, 0.09, 0.02, 0.18, 0.03, 0], [0.31, 0.2, 0.1, 0.02, 0.19, 0.03, 0],
    [0.32, 0.21, 0.11, 0.03, 0.2, 0.04, 0], [0.33, 0.22, 0.11, 0.03, 0.21, 0.04, 0],
    [0.35, 0.23, 0.11, 0.03, 0.22, 0.04, 0], [0.36, 0.24, 0.12, 0.03, 0.23, 0.05, 0],
    [0.37, 0.24, 0.12, 0.04, 0.23, 0.05, 0], [0.38, 0.25, 0.13, 0.04, 0.24, 0.05, 0],
    [0.38, 0.26, 0.13, 0.04, 0.24, 0.05, 0], [0.39, 0.26, 0.13, 0.04, 0.25, 0.05, 0],
    [0.39, 0.26, 0.13, 0.04, 0.25, 0.05, 0], [0.39, 0.26, 0.13, 0.04, 0.25, 0.06, 0],
]
ON_PEAK_B = [
    [0.56, 0.18, 0.02, 0, 0.15, 0, 0], [0.58, 0.21, 0.03, 0, 0.19, 0, 0],
    [0.6, 0.24, 0.04, 0, 0.22, 0, 0], [0.62, 0.27, 0.05, 0, 0.25, 0.02, 0],
    [0.63, 0.3, 0.06, 0, 0.28, 0.05, 0], [0.65, 0.33, 0.06, 0.01, 0.3, 0.09, 0],
    [0.66, 0.35, 0.07, 0.01, 0.33, 0.12, 0], [0.68, 0.37, 0.08, 0.02, 0.35, 0.15, 0],
    [0.69, 0.4, 0.09, 0.02, 0.38, 0.18, 0], [0.7, 0.42, 0.1, 0.02, 0.4, 0.21, 0],
    [0.71, 0.43, 0.11, 0.03, 0.41, 0.23, 0], [0.72, 0.45, 0.11, 0.03, 0.43, 0.25, 0],
    [0.73, 0.47, 0.11, 0.03, 0.45, 0.27, 0], [0.74, 0.48, 0.12, 0.03, 0.46, 0.29, 0],
    [0.75, 0.49, 0.12, 0.04, 0.47, 0.3, 0], [0.75, 0.5, 0.13, 0.04, 0.48, 0.32, 0],
    [0.76, 0.51, 0.13, 0.04, 0.49, 0.33, 0], [0.76, 0.52, 0.13, 0.04, 0.5, 0.34, 0],
    [0.76, 0.52, 0.13, 0.04, 0.51, 0.35, 0], [0.77, 0.52, 0.13, 0.04, 0.51, 0.35, 0],
]
# Solar collectors by Opts[37]: zero-loss efficiency, heat loss coefficient,
# aperture to gross area
COLLECTORS = {1: (0.6, 3.0, 0.72), 2: (0.75, 6.0, 0.9), 3: (0.9, 20.0, 1.0)}

Y_DEFAULT, Y_ACCREDITED = 0.15, 0.08

# The mends of the calculation as first designed: 1 the on-peak row by floor
# area (line 90), 2 heating type and responsiveness of the emitter (lines 70
# and 72), 3 the water heater's own efficiency (line 86), 4 the cylinder
# volume of tab 13 for line 47, 5 thermal bridging by construction details
# (line 34).
ALL_MENDS = frozenset({1, 2, 3, 4, 5})


def half_step_lookup(table, x, column=1):
    """Reads a table keyed 1.0, 1.5, 2.0 ..., interpolating in whole
    hundredths of a half step."""
    p = trunc(200.0 * x)
    i = div_trunc(p, 100)
    fraction = math.fmod(p, 100) / 100.0
    r = i - 2
    last = len(table) - 1
    if r < 0:
        return table[0][column - 1]
    if r >= last:
        return table[last][column - 1]
    v = table[r][column - 1]
    return v + fraction * (table[r + 1][column - 1] - v)


def occupancy(area):
    return 0.035 * area - 0.000038 * (area * area) if area <= 420 else 8


# --------------------------------------------------------------------------
# Mend 6, row 4c of the main system applied to lines 83 and 86, and mend 7,
# the SAP rating never below 1.

MEND_TABLE_4C, MEND_RATING_FLOOR = 6, 7
ALL_MENDS = ALL_MENDS | {MEND_TABLE_4C, MEND_RATING_FLOOR}
TABLE_4C_POINTS, TABLE_4C_FACTOR = 1, 2     # box 308, the third value of a Table 4c line


def table_4c_kind(V):
    """How row 4c of the main system applies: "points" added to the
    efficiency, a "factor" in % that multiplies it, or None. Boxes 306 and
    307 hold the space and water heating values of the line picked, box 308
    its kind. With no line picked (all three 0) nothing applies. A data file
    from before the table gave the kind holds 0 in box 308; the older table's
    points were all within -5..+3 and its factors within 70..110, so the two
    values tell the kind; values that fit neither are not applied."""
    space, water, kind = V[306], V[307], V[308]
    if space == 0 and water == 0 and kind == 0:
        return None
    if kind == TABLE_4C_POINTS:
        return "points"
    if kind == TABLE_4C_FACTOR:
        return "factor"
    if kind != 0:
        return None
    if -5 <= space <= 3 and -5 <= water <= 3:
        return "points"
    if 70 <= space <= 110 and 70 <= water <= 110:
        return "factor"
    return None


def with_table_4c(efficiency, value, kind):
    """The row-4a efficiency with one value of row 4c. An efficiency of 0 (no
    row-4a line) stays 0, and a factor of 0 is no factor."""
    if efficiency == 0 or kind is None:
        return efficiency
    if kind == "points":
        return efficiency + value
    return efficiency if value == 0 else efficiency * value / 100


def rating_floor(rating):
    """The SAP method quotes a rating below 1 as 1; above 100 it stays."""
    return 1.0 if rating < 1 else rating


# --------------------------------------------------------------------------
# The energy for lighting (boxes 235 and 280), SAP 2005 Appendix L, worked out
# from the worksheet unless typed: Opts[101] 1 typed, 2 worked out, and 0 (a
# data file from before the choice) typed when box 235 is not 0.

LIGHTING_MODE_OPT = 101


def light_transmittance(solar):
    """The glazing's light transmittance from the window row's solar
    transmittance: single 0.90, double 0.80, triple 0.70."""
    if solar >= 0.8:
        return 0.90
    if solar >= 0.70 or 0.6 < solar < 0.64:
        return 0.80
    return 0.70 if solar > 0 else 0


def light_access(access_percent):
    """The light access factor of the overshading an access factor % stands for."""
    if access_percent >= 100:
        return 1.0
    if access_percent >= 77:
        return 0.83
    if access_percent >= 54:
        return 0.67
    return 0.5 if access_percent > 0 else 0


def lighting_typed(V, O):
    mode = O.get(LIGHTING_MODE_OPT, 0)
    return mode == 1 or (mode != 2 and V[235] != 0)


def lighting_energy_lines(V, O):
    """E_L = 59.73 (TFA N)^0.4714 x C1 x C2 into boxes 235 and 280, unless typed."""
    if lighting_typed(V, O):
        return
    pos = lambda x: x if math.isfinite(x) and x > 0 else 0
    tfa = V[13]
    n = occupancy(tfa)
    daylight = 0
    for row in range(9):                                   # the window rows of page 6
        k = 120 + 6 * row
        daylight += 0.9 * pos(V[k + 1]) * pos(light_transmittance(V[k + 3])) * pos(V[k + 4]) \
            * pos(light_access(V[k]))
    g = daylight / tfa if tfa > 0 else 0
    base = 59.73 * (pos(tfa) * pos(n)) ** 0.4714           # E_B
    outlets = pos(V[108])
    c1 = 1 - 0.5 * min(pos(V[109]), outlets) / outlets if outlets > 0 else 1
    g = pos(g)
    c2 = 52.2 * g * g - 9.94 * g + 1.433 if g <= 0.095 else 0.96
    V[235] = base * c1 * c2                                # line 93
    V[280] = V[235]                                        # line 109


# --------------------------------------------------------------------------
# The worksheet, step by step

def calculate(V, O, named, mends):
    """Every step of the worksheet on boxes V and choices O (a dict), with
    the mends numbered in `mends` (see ALL_MENDS); returns the rating band."""
    # Step 1, overall dwelling dimensions (lines 1 to 6)
    V[13] = 0
    V[14] = 0
    highest = 0
    for i in range(4):
        k = 1 + 3 * i
        V[k + 2] = V[k] * V[k + 1]
        V[13] = V[13] + V[k]
        V[14] = V[14] + V[k + 2]
        if V[k] != 0:
            highest = i
    V[26] = highest + 1                                    # line 11, storeys

    # Step 2, ventilation rate (lines 7 to 25)
    V[17] = 40 * V[16]                                     # line 7
    V[19] = 20 * V[18]                                     # line 8
    V[21] = 10 * V[20]                                     # line 9
    V[23] = 40 * V[22]                                     # line 9a
    V[24] = V[17] + V[19] + V[21] + V[23]
    V[25] = div_or_zero(V[24], V[14])                      # line 10
    V[27] = (V[26] - 1) * 0.1                              # line 12
    if O.get(21, 0) == 1:                                  # line 13
        V[28] = 0.25
    elif O.get(21, 0) == 2:
        V[28] = 0.35
    floor = O.get(22, 0)                                   # line 14
    if floor in (0, 1, 2):
        V[29] = (0, 0.2, 0.1)[floor]
    lobby = O.get(23, 0)                                   # line 15
    if lobby in (0, 1):
        V[30] = (0.05, 0)[lobby]
    V[32] = 0.25 - 0.2 * V[31] / 100                       # line 17
    V[33] = V[25] + V[27] + V[28] + V[29] + V[30] + V[32]  # line 18
    V[36] = V[33] if V[35] == 0 else V[35] / 20 + V[25]    # line 19
    V[38] = 1 - 0.075 * V[37]                              # line 21
    V[39] = V[38] * V[36]                                  # line 22
    vent = O.get(33, 0)                                    # lines 23 to 25
    if vent == 0:
        V[42] = V[39] + 0.5
    elif vent == 1:
        V[42] = V[39] + 0.17
    elif vent == 2:
        V[42] = 0.5 if V[39] < 0.25 else V[39] + 0.25
    elif vent == 3:
        V[42] = V[39] if V[39] > 1 else 0.5 + 0.5 * (V[39] * V[39])

    # Step 3, heat losses and heat loss parameter (lines 26 to 38)
    V[75] = 0
    V[76] = 0
    for i in range(10):
        k = 45 + 3 * i
        area, u = V[k], V[k + 1]
        if 1 <= i <= 3:                                    # windows and rooflights
            V[k + 2] = 0 if u == 0 else area * (1 / (1 / u + 0.04))
        else:
            V[k + 2] = area * u
        V[75] = V[75] + area
        V[76] = V[76] + V[k + 2]
    bridging = named["thermal_bridging"] if 5 in mends else "default"
    if bridging == "psi":                                  # line 34
        V[77] = named["thermal_bridging_value"]
    else:
        y = {"default": Y_DEFAULT, "accredited": Y_ACCREDITED,
             "y": named["thermal_bridging_value"]}[bridging]
        V[77] = y * V[75]
    V[78] = V[76] + V[77]                                  # line 35
    V[79] = 0.33 * V[42] * V[14]                           # line 36
    V[80] = V[78] + V[79]                                  # line 37
    V[81] = div_or_zero(V[80], V[13])                      # line 38, HLP

    # Step 4, hot water demand (lines 39 and 40)
    n = occupancy(V[13])
    V[85] = 25 * n + 38
    energy = (61 * n + 92) * 8.76
    V[86] = 0.85 * energy                                  # line 39
    V[87] = 0.15 * energy                                  # line 40
    if O.get(3, 0) == 1:
        V[87] = 0
    if O.get(4, 0) == 1:
        V[87] = 0.15 * energy

    # Step 5, solar water heating (H1 to H17)
    collector = O.get(37, 0)
    if collector not in COLLECTORS:
        for box in range(360, 377):
            if box not in (364, 365, 370, 371):
                V[box] = 0
    else:
        eta0, a1, aperture = COLLECTORS[collector]
        V[361] = eta0                                      # H2
        V[362] = a1                                        # H3
        V[363] = div_or_zero(V[362], V[361])               # H4
        area = V[360]
        if O.get(11, 0) == 1:
            area = area * aperture
        V[366] = V[361] * area * V[364] * V[365]           # H7
        V[367] = div_or_zero(V[366], V[86] + V[87])        # H8
        V[368] = 0 if V[367] == 0 else 1 - math.exp(-1 / V[367])   # H9
        V[369] = 0.87 - 0.034 * V[363] + 0.0006 * (V[363] * V[363])  # H10
        V[372] = V[370] if V[371] == 0 else V[370] + 0.3 * (V[371] - V[370])  # H13
        V[373] = V[85]                                     # H14
        V[374] = div_or_zero(V[372], V[373])               # H15
        V[375] = 0 if V[374] == 0 else 1 + 0.2 * math.log(V[374])  # H16
        V[376] = V[368] * V[366] * V[369] * V[375]         # H17

    # Step 6, storage, primary and combi losses (lines 41 to 52)
    if V[88] == 0:
        V[89] = 0
        V[90] = 0
        V[92] = V[91]
        if V[91] == 0 and O.get(4, 0) == 1:
            V[92] = 110
            V[93] = 41 / 2700
        V[94] = 0 if V[92] == 0 else (120 / V[92]) ** (1 / 3)       # line 44a
        V[96] = 365 * V[93] * V[92] * V[94] * V[95]                  # line 45
    else:
        for box in range(91, 97):
            V[box] = 0
        V[90] = V[89] * V[88] * 365                                  # line 42
    V[97] = V[90] if V[90] != 0 else V[96]                           # line 46
    if O.get(5, 0) == 1:                                             # line 47
        volume = V[91]
        if 4 in mends and volume == 0:
            volume = V[371]
        if 4 in mends and volume == 0:
            V[98] = V[97]
        else:
            V[98] = div_or_zero(V[97] * (volume - V[370]), volume)
    else:
        V[98] = V[97]
    V[101] = V[376] if O.get(5, 0) == 1 else 0                       # line 50
    V[102] = V[86] + V[87] + V[98] + V[99] + V[100] - V[101]         # line 51
    V[103] = 0.8 * (V[87] + V[98] + V[99]) + 0.25 * (V[86] + V[100])  # line 52

    # Step 7, internal gains (lines 53 to 55)
    n = occupancy(V[13])
    V[107] = 824 + 75.5 * n if V[13] > 282 else 74 + 2.66 * V[13] + 75.5 * n  # line 53
    V[110] = div_or_zero(V[109], V[108])
    V[111] = 1 - 0.5 * V[110]                              # line 53a
    V[113] = 0.06 * V[14] if O.get(6, 0) == 1 else 0
    fans = {1: 2.0, 2: 0.8}.get(O.get(24, 0), 0)
    V[114] = fans * 0.06 * V[14]
    V[115] = 10 * V[112] + V[113] + V[114]                 # line 53b
    V[116] = V[103] / 8.76                                 # line 54
    V[117] = V[107] + V[115] + V[116] - V[111]             # line 55

    # Step 8, solar gains and useful gains (lines 56 to 69)
    V[174] = 0
    for i in range(9):
        k = 120 + 6 * i
        V[k + 5] = (V[k] / 100) * V[k + 1] * V[k + 2] * 0.9 * V[k + 3] * V[k + 4]
        V[174] = V[174] + V[k + 5]
    V[175] = V[117] + V[174]                               # line 66
    V[176] = div_or_zero(V[175], V[80])                    # line 67
    V[177] = 0 if V[176] == 0 else 1 - math.exp(-18 / V[176])  # line 68
    V[178] = V[177] * V[175]                               # line 69

    # Step 9, mean internal temperature (lines 70 to 77)
    type_box = 309 if 2 in mends and V[309] != 0 else 301
    c = trunc(V[type_box])
    if not 1 <= c <= 5:
        c = 1
    V[180] = half_step_lookup(LIVING_AREA, V[81], c)      # line 70
    V[181] = V[313]                                        # line 71
    if 2 in mends and V[310] != 0:
        r = V[310]
    else:
        r = V[302] if V[302] != 0 else 1
    V[182] = 0 if V[80] == 0 else (V[178] / V[80] - 4) * 0.2 * r  # line 72
    V[183] = V[180] + V[181] + V[182]                      # line 73
    c2 = trunc(V[311])
    if not 1 <= c2 <= 3:
        c2 = 1
    V[184] = half_step_lookup(ZONE_DIFFERENCE, V[81], c2)  # line 74
    V[186] = div_or_zero(100 * V[185], V[13])              # line 75
    V[187] = 100 - V[186]                                  # line 76
    V[188] = V[183] - (V[187] / 100) * V[184]              # line 77

    # Step 10, degree days (lines 78 to 80)
    V[190] = div_or_zero(V[178], V[80])                    # line 78
    V[191] = V[188] - V[190]                               # line 79
    V[192] = half_step_lookup(DEGREE_DAYS, V[191])         # line 80

    # Step 11, space heating requirement and energy use (lines 81 to 87)
    V[195] = 0.024 * V[192] * V[80]                        # line 81
    kind_4c = table_4c_kind(V) if MEND_TABLE_4C in mends else None
    V[197] = with_table_4c(V[300], V[306], kind_4c)        # line 83
    V[198] = V[321]                                        # line 84
    # Box 219, the secondary-heating code; 0 is no code and box 196 keeps
    # the fraction entered.
    code = trunc(V[219])
    if code == 23:
        V[196] = 10
    elif 23 < code <= 26:
        V[196] = half_step_lookup(SECONDARY_FRACTION, V[81], code - 23)
    elif code != 0 and code < 23:
        V[196] = V[219]
    f = V[196]                                             # line 82
    if f > 1:
        f = f / 100
    V[199] = div_or_zero((1 - f) * V[195] * 100, V[197])   # line 85
    V[200] = div_or_zero(V[195] * f * 100, V[198])         # line 85a
    heater = named["water_heater"] if 3 in mends else "main"
    V[201] = {"main": with_table_4c(V[300], V[307], kind_4c),  # line 86
              "secondary": V[321],
              "separate": named["water_heater_efficiency"]}[heater]
    V[202] = div_or_zero(100 * V[102], V[201])             # line 86a
    V[204] = trunc(V[203]) * 130                           # line 87a
    V[206] = trunc(V[205]) * 45                            # line 87b
    V[207] = 0.6 * V[14] if O.get(8, 0) != 0 else 0        # line 87c
    if O.get(34, 0) in (1, 2, 4):                          # line 87d
        V[208] = 1.22 * V[14] * (V[318] if V[318] != 0 else 1)
    else:
        V[208] = 0
    V[209] = {1: 600, 2: 900}.get(O.get(35, 0), 0)         # line 87e
    V[210] = 75 if O.get(9, 0) == 1 else 0                 # line 87f
    V[211] = V[204] + V[206] + V[207] + V[208] + V[209] + V[210]  # line 87

    lighting_energy_lines(V, O)                            # lines 93 and 109

    # Step 12, fuel costs (lines 88 to 97)
    V[221] = V[220] * V[199] * 0.01                        # line 88
    V[223] = V[222] * V[200] * 0.01                        # line 89
    column = O.get(36, 0)
    table = ON_PEAK_A if 1 <= column <= 7 else ON_PEAK_B if 11 <= column <= 17 else None
    if table is None:
        V[224] = 0
        V[225] = 0
    else:
        key_box = 13 if 1 in mends else 14                     # floor area, or volume as designed
        row = div_trunc(trunc(V[key_box]) - 20, 20)
        row = max(1, min(20, row))
        V[224] = 100 * table[row - 1][(column - 1) % 10]   # line 90
        V[225] = 100 - V[224]                              # line 90a
    V[227] = V[224] / 100 * V[202] * V[226] * 0.01         # line 91
    V[230] = V[225] / 100 * V[202] * V[229] * 0.01         # line 91a
    V[232] = V[231] * V[202] * 0.01                        # line 91b
    V[234] = V[233] * V[211] * 0.01                        # line 92
    V[237] = V[236] * V[235] * 0.01                        # line 93
    V[238] = V[246] + V[247]                               # line 94
    V[241] = V[240] * V[239] * 0.01                        # line 95
    V[244] = V[243] * V[242] * 0.01                        # line 96
    V[245] = (V[221] + V[223] + V[227] + V[230] + V[232] + V[234] + V[237] + V[238]
              - V[241] + V[244])                           # line 97

    # Step 13, energy cost factor and SAP rating
    V[250] = 0.91                                          # line 98
    V[251] = div_or_zero(V[250] * V[245] - 30, V[13] + 45)  # line 99
    if V[251] < 3.4:
        V[252] = 100 - 13.96 * V[251]
    else:
        V[252] = 111 - 110 * math.log10(V[251])
    if MEND_RATING_FLOOR in mends:
        V[252] = rating_floor(V[252])
    s = trunc(V[252])
    band = 1 if s >= 92 else 2 if s >= 81 else 3 if s >= 69 else 4 if s >= 55 else \
        5 if s >= 39 else 6 if s >= 21 else 7

    # Step 14, CO2 emissions (lines 101 to 113)
    V[260] = V[199]
    V[263] = V[200]
    V[266] = V[202]
    V[262] = V[261] * V[260]                               # line 101
    V[265] = V[264] * V[263]                               # line 102
    V[268] = V[267] * V[266]                               # line 103
    V[276] = V[262] + V[265] + V[268]                      # line 107
    V[279] = V[278] * V[211]                               # line 108
    V[282] = V[281] * V[280]                               # line 109
    V[285] = V[284] * V[239]                               # line 110
    V[288] = V[287] * V[243]                               # line 111
    V[289] = V[276] + V[279] + V[282] - V[285] + V[288]    # line 112
    V[290] = div_or_zero(V[289], V[13])                    # line 113
    return band


# --------------------------------------------------------------------------
# Figures the worksheet's documentation works out by hand; the script checks
# itself against them before it writes anything.

def self_check():
    def near(got, want, places=3):
        return round(got, places) == round(want, places)

    def run(given, opts=None, named=None, mends=ALL_MENDS):
        V = Boxes(given)
        band = calculate(V, dict(opts or {}), dict(NAMED_DEFAULTS, **(named or {})), mends)
        return V, band

    checks = [
        ("line 70 at HLP 2.3, heating type 2", half_step_lookup(LIVING_AREA, 2.3, 2), 19.2764, 4),
        ("line 74 at HLP 2.3, control type 1", half_step_lookup(ZONE_DIFFERENCE, 2.3, 1), 0.8962, 4),
        ("degree days at 15.25", half_step_lookup(DEGREE_DAYS, 15.25), 2072.5, 3),
        ("degree days at 20.25", half_step_lookup(DEGREE_DAYS, 20.25), 3270, 3),
        ("degree days below 1.0", half_step_lookup(DEGREE_DAYS, 0.5), 0, 3),
        ("degree days at 21", half_step_lookup(DEGREE_DAYS, 21), 3330, 3),
    ]
    V, band = run({})
    checks += [("empty worksheet, line 25", V[42], 0.8, 3), ("empty worksheet, SAP", V[252], 109.307, 3),
               ("empty worksheet, band A", band, 1, 0)]
    V, _ = run({1: 100, 2: 2.5, 48: 10, 49: 2.0, 60: 10, 61: 2.0})
    checks += [("100 m2, hot water l/day", V[85], 116, 3), ("100 m2, line 39", V[86], 2102.155, 3),
               ("100 m2, line 40", V[87], 370.968, 3), ("100 m2, line 53", V[107], 575.560, 3),
               ("window 10 m2 U 2", V[50], 18.519, 3), ("wall 10 m2 U 2", V[62], 20, 3)]
    V, _ = run({91: 110, 93: 0.0152, 95: 0.6})
    checks += [("110 l cylinder, line 44a", V[94], 1.029, 3), ("110 l cylinder, line 45", V[96], 376.944, 3)]
    V, _ = run({360: 4, 364: 1000, 365: 0.8}, {37: 2})
    checks += [("flat plate, H4", V[363], 8, 3), ("flat plate, H7", V[366], 2400, 3),
               ("flat plate, H10", V[369], 0.636, 3)]
    V, band = run({1: 115, 246: 1000})
    checks += [("115 m2 and 1000 pounds, SAP", V[252], 29.560, 3), ("band F", band, 6, 0)]
    # The on-peak row: a dwelling volume of 250 m3 reads the 240 row as
    # designed; an 85 m2 house of 221 m3 reads the 80 row by its floor area.
    V, _ = run({1: 100, 2: 2.5}, {36: 1}, mends=set())
    checks.append(("on-peak by volume 250 m3", V[224], 32, 3))
    V, _ = run({1: 85, 2: 2.6}, {36: 1})
    checks.append(("on-peak by floor area 85 m2", V[224], 17, 3))
    checks += table_4c_and_floor_checks(run)
    failed = [f"{what}: {got!r}, not {want!r}" for what, got, want, places in checks
              if not near(got, want, places)]
    if failed:
        sys.exit("worked_sap.py does not reproduce its own checks:\n  " + "\n  ".join(failed))


def table_4c_and_floor_checks(run):
    """Lines 83 and 86 with row 4c, and the floor of the rating, by hand."""
    checks = []
    # A regular boiler of 74 % without interlock: -5 points on both lines.
    V, _ = run({300: 74, 306: -5, 307: -5, 308: TABLE_4C_POINTS})
    checks += [("no interlock, line 83", V[197], 69, 3), ("no interlock, line 86", V[201], 69, 3)]
    # A heat pump of 320 % with radiators, factors 70 % and 70 %; the water
    # from an immersion keeps its own 100 %.
    V, _ = run({300: 320, 306: 70, 307: 70, 308: TABLE_4C_FACTOR}, named={"water_heater": "separate",
                                                                           "water_heater_efficiency": 100})
    checks += [("heat pump factor, line 83", V[197], 224, 3), ("separate heater, line 86", V[201], 100, 3)]
    # Older data files (box 308 left 0): a compensator +3 and a community
    # charging factor 105 %/100 %; a value in neither range is not applied.
    V, _ = run({300: 84, 306: 3})
    checks += [("older file, +3 points", V[197], 87, 3), ("older file, water +0", V[201], 84, 3)]
    V, _ = run({300: 80, 306: 105, 307: 100})
    checks += [("older file, factor 105", V[197], 84, 3), ("older file, factor 100", V[201], 80, 3)]
    V, _ = run({300: 80, 306: 50})
    checks.append(("older file, 50 is neither", V[197], 80, 3))
    # A wall of 100 m2 at U 35 on 50 m2 of floor: the ECF is far above 3.4
    # and the formula gives a rating below 1, quoted as 1 in band G.
    V, band = run({1: 50, 2: 2.5, 60: 100, 61: 35, 300: 80, 220: 2.1})
    checks += [("wall U 35, ECF above 40", V[251] > 40, True, 0), ("wall U 35, SAP", V[252], 1, 3),
               ("wall U 35, band G", band, 7, 0)]
    return checks


# --------------------------------------------------------------------------
# Files

def box_labels():
    """English row labels of the boxes, read from the box table's source text
    (for the comments of the files only)."""
    labels = {}
    try:
        with open(BOX_TABLE, encoding="utf-8") as f:
            for m in re.finditer(r'\{(\d+), K::\w+, \d+, "([^"]*)"\}', f.read()):
                labels[int(m.group(1))] = m.group(2)
    except OSError:
        pass
    rows = ("North 56", "Northeast 57", "East 58", "Southeast 59", "South 60",
            "Southwest 61", "West 62", "Northwest 63", "Rooflights 64")
    columns = ("access factor %", "area m2", "flux", "solar transmittance",
               "frame factor", "gains W")
    for i, row in enumerate(rows):
        for c, column in enumerate(columns):
            labels.setdefault(120 + 6 * i + c, f"{row} {column}")
    for box in range(300, 342):
        system, index = ("main", box - 300) if box <= 320 else ("secondary", box - 321)
        labels.setdefault(box, f"{system} system row 4{'abcdefg'[index // 3]} Val{index % 3 + 1}")
    return labels


def number(text):
    value = float(text)
    return int(value) if value == int(value) else value


def read_inputs(path):
    boxes, opts, named, notes = {}, {}, dict(NAMED_DEFAULTS), []
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            if raw.startswith("##"):
                notes.append(raw[2:].strip())
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            key, _, value = (part.strip() for part in line.partition("="))
            words = key.split()
            if len(words) == 2 and words[0] in ("box", "opt"):
                (boxes if words[0] == "box" else opts)[int(words[1])] = number(value)
            elif key in ("water_heater", "thermal_bridging"):
                if value not in SLOTS[key][2]:
                    sys.exit(f"{path}:{lineno}: {key} is one of {', '.join(SLOTS[key][2])}")
                named[key] = value
            elif key in ("water_heater_efficiency", "thermal_bridging_value"):
                named[key] = float(value)
            else:
                sys.exit(f"{path}:{lineno}: not a setting: {raw.strip()}")
    return boxes, opts, named, notes


def fmt(value):
    return repr(int(value)) if isinstance(value, int) else repr(float(value))


def work(path, mends):
    boxes, opts, named, notes = read_inputs(path)
    V = Boxes(boxes)
    band = calculate(V, opts, named, mends)
    return boxes, opts, named, notes, V, band


def write_worked(path, out_dir, mended, labels):
    mends = ALL_MENDS if mended else set()
    name = os.path.splitext(os.path.basename(path))[0]
    boxes, opts, named, notes, V, band = work(path, mends)
    # Does any figure depend on the mends? Then the dwelling waits for them.
    _, _, _, _, designed, designed_band = work(path, set())
    needs = mended and (band != designed_band or any(
        V[n] != designed[n] for n in range(1, 401)))
    lines = [f"# {name}: every box of the worksheet, worked out by worked_sap.py from {name}.inputs.",
             "# Written by the script; change the inputs and run it again rather than editing this file."]
    lines += [f"# {note}" for note in notes]
    lines.append(f"dwelling {name}")
    lines.append(f"method {'mended' if mended else 'designed'}")
    lines.append(f"needs_mends {'yes' if needs else 'no'}")
    for key, (kind, slot, items) in SLOTS.items():
        item_text = "" if items is None else " " + " ".join(f"{k}={v}" for k, v in items.items())
        lines.append(f"slot {key} {kind} {slot}{item_text}")
    for n in sorted(boxes):
        lines.append(f"input box {n} = {fmt(boxes[n])}  # {labels.get(n, '')}".rstrip("# "))
    for n in sorted(opts):
        lines.append(f"input opt {n} = {opts[n]}")
    if mended:
        for key in NAMED_DEFAULTS:
            value = named[key]
            lines.append(f"input {key} = {value if isinstance(value, str) else fmt(value)}")
    for n in sorted(V.written):
        lines.append(f"expect box {n} = {fmt(V[n])}  # {labels.get(n, '')}".rstrip("# "))
    lines.append(f"expect opt {RATING_BAND_OPT} = {band}  # rating band {'ABCDEFG'[band - 1]}")
    out = os.path.join(out_dir, name + ".worked")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return name, V[252], band, needs


def import_boxes(dump, name, labels):
    """NAME.inputs from the text `wendrel-calc --no-calc --boxes` prints."""
    boxes, opts = {}, {}
    with open(dump, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                boxes[int(parts[0])] = float(parts[1])
            elif len(parts) == 3 and parts[0] == "opt":
                opts[int(parts[1])] = int(parts[2])
    given = {n: v for n, v in boxes.items() if v != 0}
    # The two added choices and their typed values are named inputs.
    named = {}
    for key, (kind, slot, items) in SLOTS.items():
        if slot == 0:
            continue
        if kind == "opt" and opts.get(slot, 0) != 0:
            answers = {v: k for k, v in items.items()}
            if opts[slot] in answers:
                named[key] = answers[opts[slot]]
        elif kind == "box" and slot in given:
            named[key] = given.pop(slot)
    trial = Boxes(given)
    calculate(trial, opts, dict(NAMED_DEFAULTS, **named), ALL_MENDS)
    lines = [f"## {name}, read from a data file with `wendrel-calc --no-calc --boxes`:",
             "## its non-zero boxes that the calculation does not write, and the",
             "## choices the calculation reads."]
    for n in sorted(given):
        if n not in trial.written:
            lines.append(f"box {n} = {fmt(number(repr(given[n])))}  # {labels.get(n, '')}".rstrip("# "))
    for n in CALC_OPTS:
        if opts.get(n, 0) != 0:
            lines.append(f"opt {n} = {opts[n]}")
    for key, value in named.items():
        lines.append(f"{key} = {value if isinstance(value, str) else fmt(number(repr(value)))}")
    with open(os.path.join(HERE, name + ".inputs"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# --------------------------------------------------------------------------
# The notional dwelling of Part L1A 2006 (SAP 2005 Appendix R) and the TER,
# worked out again here from the reference values of the 2002-standard
# dwelling: the actual dwelling's floors, heights, living area and element
# areas, with openings of 25 % of the floor area (never more than the gross
# exposed wall; a door of up to 1.85 m2, the rest windows facing east and
# west), walls 0.35, floor 0.25, roof 0.16 (rooflights become roof), y = 0.11,
# natural ventilation with 2 or 3 fans and q50 = 10, a 78 % gas boiler with
# radiators, programmer, room thermostat and TRVs, a 150-litre cylinder with
# 35 mm foam and a cylinder thermostat, uninsulated primary pipework, 10 %
# direct electric secondary heating, 30 % low-energy lighting and the SAP 2005
# CO2 factors. Written as NN_name.notional, which the compliance test holds
# the program's notional worksheet against box by box.

NOTIONAL_GAS, NOTIONAL_ELECTRICITY = 0.194, 0.422
# Fuel factors by the SAP 2005 CO2 factor of the main heating fuel.
FUEL_FACTORS = {0.194: 1.00, 0.234: 1.10, 0.265: 1.17, 0.291: 1.28, 0.317: 1.28, 0.392: 1.28,
                0.025: 1.00, 0.422: 1.47}


def appendix_l_lighting(tfa, windows):
    """Appendix L: 10 outlets of which 3 low-energy, double glazing (light
    transmittance 0.80), frame factor 0.7, average overshading (0.83)."""
    n = occupancy(tfa)
    base = 59.73 * (tfa * n) ** 0.4714
    c1 = 1 - 0.5 * 3 / 10
    g = 0.9 * windows * 0.80 * 0.7 * 0.83 / tfa if tfa > 0 else 0
    c2 = 52.2 * g * g - 9.94 * g + 1.433 if g <= 0.095 else 0.96
    return base * c1 * c2


def notional_inputs(boxes, opts):
    """The notional dwelling's boxes and choices from the actual's inputs."""
    b, o = dict(boxes), dict(opts)
    get = lambda n: b.get(n, 0)
    tfa = get(1) + get(4) + get(7) + get(10)
    gross = max(get(60) + get(63) + get(45) + get(48) + get(51), 0)
    openings = min(max(0.25 * tfa, 0), gross)
    door = min(1.85, openings)
    windows = max(openings - door, 0)
    b.update({16: 0, 18: 0, 20: 3 if tfa > 80 else 2, 22: 0, 35: 10, 37: 2})
    o.update({33: 3, 24: 0, 34: 0})
    roof = get(66) + get(69) + get(54)
    # The "Other" row by its kind (choice 152: 1 wall, 2 floor, 3 roof, 4 party
    # wall; not said: a party wall at U 0, else a wall); a party wall leaves.
    kind = o.get(152, 0) if o.get(152, 0) in (1, 2, 3, 4) else (4 if get(73) == 0 else 1)
    other_area = 0 if kind == 4 else get(72)
    other_u = {1: 0.35, 2: 0.25, 3: 0.16, 4: 0}[kind]
    b.update({45: door, 46: 2.0, 48: windows, 49: 2.0, 51: 0, 52: 0, 54: 0, 55: 0,
              57: get(57), 58: 0.25, 60: gross - openings, 61: 0.35, 63: 0, 64: 0,
              66: roof, 67: 0.16, 69: 0, 70: 0, 72: other_area, 73: other_u, 82: 0.11})
    o.update({39: 2, 38: 0, 3: 0, 4: 0, 5: 0, 37: 0, 9: 0, 6: 0, 8: 0, 35: 0, 36: 0})
    b.update({88: 0, 91: 150, 93: 0.0191, 95: 0.54, 99: 610, 100: 0, 108: 10, 109: 3, 112: 1})
    for box in range(120, 174):
        if (box - 120) % 6 != 5:
            b[box] = 0
    for row in (2, 6):                                    # east and west
        k = 120 + 6 * row
        b.update({k: 77, k + 1: windows / 2, k + 2: 48, k + 3: 0.72, k + 4: 0.7})
    for box in range(300, 342):
        b[box] = 0
    b.update({300: 78, 301: 1, 302: 1, 309: 1, 310: 1, 311: 2, 312: 2, 313: 0, 321: 100, 322: 1, 323: 1})
    lighting = appendix_l_lighting(tfa, windows)
    o[LIGHTING_MODE_OPT] = 1                              # its own figure, typed
    b.update({196: 10, 219: 0, 212: 0, 203: 1, 205: 1, 235: lighting, 280: lighting, 239: 0, 243: 0,
              261: NOTIONAL_GAS, 267: NOTIONAL_GAS, 264: NOTIONAL_ELECTRICITY, 278: NOTIONAL_ELECTRICITY,
              281: NOTIONAL_ELECTRICITY, 284: 0, 287: 0})
    named = {"water_heater": "main", "water_heater_efficiency": 0.0,
             "thermal_bridging": "y", "thermal_bridging_value": 0.11}
    return {n: v for n, v in b.items() if v != 0}, o, named


def actual_boxes_and_opts(boxes, opts, named):
    """The actual dwelling's inputs with the named inputs in their slots."""
    b, o = dict(boxes), dict(opts)
    for key, (kind, slot, items) in SLOTS.items():
        value = named[key]
        if kind == "opt":
            if items[value]:
                o[slot] = items[value]
        elif value:
            b[slot] = value
    return b, o


def write_notional(path, out_dir, labels):
    name = os.path.splitext(os.path.basename(path))[0]
    boxes, opts, named, notes = read_inputs(path)
    actual_b, actual_o = actual_boxes_and_opts(boxes, opts, named)
    actual = Boxes(actual_b)
    calculate(actual, actual_o, named, ALL_MENDS)
    nb, no, nnamed = notional_inputs(actual_b, actual_o)
    V = Boxes(nb)
    calculate(V, no, nnamed, ALL_MENDS)
    tfa = V[13]
    c_h = V[276] + V[279]
    c_l = V[282]
    factor = next((f for co2, f in FUEL_FACTORS.items() if abs(co2 - actual[261]) <= 0.0005), 1.00)
    ter = (c_h * factor + c_l) / tfa * (1 - 0.20) if tfa > 0 else 0
    lines = [f"# {name}: the notional dwelling of Part L1A 2006, worked out by worked_sap.py from {name}.inputs.",
             "# Written by the script; change the inputs and run it again rather than editing this file.",
             f"dwelling {name}"]
    for n in sorted(actual_b):
        lines.append(f"input box {n} = {fmt(actual_b[n])}  # {labels.get(n, '')}".rstrip("# "))
    for n in sorted(actual_o):
        if actual_o[n]:
            lines.append(f"input opt {n} = {actual_o[n]}")
    for n in range(1, 401):
        if V[n] != 0:
            lines.append(f"expect box {n} = {fmt(V[n])}  # {labels.get(n, '')}".rstrip("# "))
    lines += [f"expect fuel_factor = {fmt(factor)}", f"expect c_h = {fmt(c_h)}", f"expect c_l = {fmt(c_l)}",
              f"expect ter = {fmt(ter)}", f"expect der = {fmt(actual[290])}"]
    with open(os.path.join(out_dir, name + ".notional"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return name, ter, actual[290]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--unmended", action="store_true",
                        help="the calculation as first designed, without the mends")
    parser.add_argument("--out", default=HERE, help="folder for the .worked files")
    parser.add_argument("--import-boxes", nargs=2, metavar=("DUMP", "NAME"))
    parser.add_argument("--by-mend", action="store_true",
                        help="print each dwelling's SAP rating without mends, with each mend alone, "
                             "and with all; writes no file")
    args = parser.parse_args()
    self_check()
    labels = box_labels()
    if args.by_mend:
        for entry in sorted(os.listdir(HERE)):
            if entry.endswith(".inputs"):
                path = os.path.join(HERE, entry)
                base = work(path, set())[4][252]
                alone = [work(path, {m})[4][252] - base for m in sorted(ALL_MENDS)]
                every = work(path, ALL_MENDS)[4][252]
                print(f"{entry[:-7]}: designed {base:.3f}, "
                      + ", ".join(f"mend {m} {d:+.3f}" for m, d in zip(sorted(ALL_MENDS), alone))
                      + f", all {every:.3f} ({every - base:+.3f})")
        return
    if args.import_boxes:
        import_boxes(args.import_boxes[0], args.import_boxes[1], labels)
        return
    os.makedirs(args.out, exist_ok=True)
    for entry in sorted(os.listdir(HERE)):
        if entry.endswith(".inputs"):
            name, rating, band, needs = write_worked(
                os.path.join(HERE, entry), args.out, not args.unmended, labels)
            print(f"{name}: SAP {rating:.3f} band {'ABCDEFG'[band - 1]}"
                  f"{'  (needs the mends)' if needs else ''}")
            if not args.unmended:
                _, ter, der = write_notional(os.path.join(HERE, entry), args.out, labels)
                print(f"{name}: notional dwelling, TER {ter:.2f} DER {der:.2f}")


if __name__ == "__main__":
    main()
