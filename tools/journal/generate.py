#!/usr/bin/env python3
"""Draws a picture for every journal entry into content/hud/journal/<ENTRY>.png.

A card of the level's paper with the entry's motif inked on it, drawn with the shapes of
tools/icons/generate.py. Only the standard library is needed:
    python3 tools/journal/generate.py
"""
import importlib.util
import math
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
icons_source = importlib.util.spec_from_file_location("icons", os.path.join(ROOT, "tools", "icons", "generate.py"))
icons = importlib.util.module_from_spec(icons_source)
icons_source.loader.exec_module(icons)
icons.SAMPLES = 2  # pictures are small; 2x2 samples keep the edges soft enough

SIZE = 96
OUT = os.path.join(ROOT, "content", "hud", "journal")
circle, ellipse, box, polygon, union = icons.circle, icons.ellipse, icons.box, icons.polygon, icons.union
outline, rotate = icons.outline, icons.rotate

INK = (0.12, 0.08, 0.06, 1.0)
BLOOD = (0.55, 0.05, 0.04, 1.0)
PAPERS = {"Mansion": (0.86, 0.76, 0.58, 1.0), "Hospital": (0.78, 0.84, 0.8, 1.0),
          "School": (0.9, 0.84, 0.55, 1.0)}


def level_of(name):
    if name.startswith(("HOSPITAL", "CHARLIE", "POTION_", "PILLS2")) or name.endswith("HOSPITAL"):
        return "Hospital"
    if name.startswith(("SCHOOL", "GOOD_BOY")) or name.endswith("SCHOOL") or name in (
            "DIPLOMAS", "LIBRARY_BOOKS", "YELLOW_PAPER", "BROADCAST", "NOTEBOOK", "PUMPKIN",
            "SPEAKER", "BELL", "PLAN"):
        return "School"
    return "Mansion"


def lines(n, x0=0.3, x1=0.7, y0=0.35, gap=0.08):
    return [(box(x0, y0 + i * gap, x1 - (0.1 if i == n - 1 else 0), y0 + i * gap + 0.02), INK) for i in range(n)]


def thought(index):
    bubble = union(ellipse(0.5, 0.42, 0.26, 0.18), circle(0.32, 0.66, 0.04), circle(0.25, 0.75, 0.025))
    marks = [(box(0.3 + i * 0.042, 0.36, 0.318 + i * 0.042, 0.48), INK) for i in range(index)]
    return [(outline(bubble, 0.012), INK)] + marks


def head(cx, cy, r, colour=INK):
    return [(circle(cx, cy, r), colour)]


def krasue(index):
    organs = [(rotate(ellipse(0.5 + (i - 1) * 0.07, 0.7, 0.025, 0.09), 0.5, 0.62, (i - 1) * 15), BLOOD) for i in range(3)]
    eyes = [(circle(0.45, 0.42, 0.025), BLOOD), (circle(0.55, 0.42, 0.025), BLOOD)]
    return organs + head(0.5, 0.44, 0.13) + eyes + [(box(0.2, 0.2, 0.2 + index * 0.03, 0.22), INK)]


def charlie(index):
    body = [(polygon([(0.38, 0.8), (0.62, 0.8), (0.57, 0.52), (0.43, 0.52)]), INK)]
    eyes = [(circle(0.46, 0.4, 0.018), (0.9, 0.9, 0.95, 1)), (circle(0.54, 0.4, 0.018), (0.9, 0.9, 0.95, 1))]
    return body + head(0.5, 0.41, 0.1) + eyes + [(box(0.2, 0.2, 0.2 + index * 0.03, 0.22), INK)]


def dog(index):
    ears = [(polygon([(0.33, 0.3), (0.42, 0.36), (0.36, 0.5)]), INK), (polygon([(0.67, 0.3), (0.58, 0.36), (0.64, 0.5)]), INK)]
    snout = [(ellipse(0.5, 0.6, 0.09, 0.07), INK)]
    eyes = [(circle(0.45, 0.45, 0.02), BLOOD), (circle(0.55, 0.45, 0.02), BLOOD)]
    return ears + [(ellipse(0.5, 0.5, 0.15, 0.16), INK)] + snout + eyes + [(box(0.2, 0.2, 0.2 + index * 0.03, 0.22), INK)]


def potion(colour):
    flask = union(circle(0.5, 0.6, 0.16), box(0.45, 0.28, 0.55, 0.48))
    return [(flask, INK), (circle(0.5, 0.62, 0.13), colour), (box(0.43, 0.24, 0.57, 0.3), (0.45, 0.3, 0.15, 1))]


def portrait(hair):
    return [(box(0.3, 0.22, 0.7, 0.78, 0.02), (0.6, 0.45, 0.15, 1)), (box(0.34, 0.26, 0.66, 0.74), (0.3, 0.25, 0.2, 1)),
            (ellipse(0.5, 0.45, 0.08, 0.1), (0.85, 0.75, 0.62, 1)), (box(0.4, 0.58, 0.6, 0.74), INK),
            (box(0.42, 0.33 + hair, 0.58, 0.37), INK)]


def phone(outro):
    screen = box(0.36, 0.2, 0.64, 0.8, 0.04)
    bubbles = [(box(0.4, 0.3, 0.56, 0.36, 0.02), (0.3, 0.5, 0.8, 1)), (box(0.44, 0.42, 0.6, 0.48, 0.02), (0.5, 0.5, 0.5, 1))]
    if outro:
        bubbles.append((box(0.4, 0.56, 0.58, 0.64, 0.02), BLOOD))
    return [(screen, INK), (box(0.38, 0.24, 0.62, 0.74), (0.85, 0.88, 0.9, 1))] + bubbles


def motif(name):
    m = re.match(r"(PERSONAL_NOTE|HOSPITAL_BAG|SCHOOL_BAG)_(\d+)", name)
    if m:
        return thought(int(m.group(2)))
    m = re.match(r"(KRASUE|CHARLIE|GOOD_BOY)_(\d+)", name)
    if m:
        return {"KRASUE": krasue, "CHARLIE": charlie, "GOOD_BOY": dog}[m.group(1)](int(m.group(2)))
    potions = {"POTION_BLIND": (0.1, 0.1, 0.1, 1), "POTION_DRUNK": (0.7, 0.7, 0.6, 1),
               "POTION_INVISIBLE": (0.85, 0.92, 0.95, 1), "POTION_TRANSPARENCY": (0.9, 0.7, 0.2, 1),
               "POTION_SPEED": (0.8, 0.15, 0.1, 1), "POTION_MORE_EYES": (0.2, 0.35, 0.85, 1),
               "POTION": (0.3, 0.65, 0.25, 1)}
    if name in potions:
        return potion(potions[name])
    if name.startswith("PORTRAIT_"):
        return portrait({"PORTRAIT_FATHER": 0.0, "PORTRAIT_MOTHER": -0.04, "PORTRAIT_OLDER": 0.01, "PORTRAIT_YOUNGER": 0.03}[name])
    if name.startswith(("INTRO_", "OUTRO_")):
        return phone(name.startswith("OUTRO_"))
    brass, wood, grey = (0.7, 0.55, 0.25, 1), (0.4, 0.25, 0.12, 1), (0.55, 0.58, 0.6, 1)
    shapes = {
        "BASEMENT_KEY": [(union(outline(circle(0.38, 0.5, 0.08), 0.025), box(0.45, 0.48, 0.75, 0.52), box(0.66, 0.52, 0.7, 0.6), box(0.72, 0.52, 0.75, 0.58)), brass)],
        "PILLS": [(box(0.38, 0.3, 0.62, 0.75, 0.03), (0.6, 0.35, 0.1, 0.9)), (box(0.36, 0.24, 0.64, 0.32), (0.9, 0.9, 0.9, 1))] + lines(2, 0.42, 0.58, 0.45),
        "PILLS2": [(box(0.4, 0.32, 0.6, 0.75, 0.03), (0.85, 0.85, 0.8, 1)), (box(0.38, 0.26, 0.62, 0.33), (0.2, 0.4, 0.8, 1))] + lines(2, 0.44, 0.56, 0.48),
        "DOCUMENTS": [(box(0.3, 0.22, 0.7, 0.8), (0.95, 0.93, 0.86, 1))] + lines(5) + [(box(0.5, 0.7, 0.66, 0.72), BLOOD)],
        "GLOBE": [(circle(0.5, 0.45, 0.2), (0.25, 0.45, 0.6, 1)), (outline(ellipse(0.5, 0.45, 0.08, 0.2), 0.01), INK), (outline(circle(0.46, 0.5, 0.06), 0.012), BLOOD), (box(0.47, 0.66, 0.53, 0.76), brass), (box(0.38, 0.76, 0.62, 0.8), brass)],
        "SUITCASE": [(box(0.26, 0.38, 0.74, 0.74, 0.03), wood), (outline(box(0.42, 0.28, 0.58, 0.38, 0.02), 0.015), INK), (box(0.26, 0.54, 0.74, 0.57), brass)],
        "PODIUM": [(polygon([(0.3, 0.3), (0.7, 0.3), (0.65, 0.42), (0.35, 0.42)]), wood), (box(0.48, 0.42, 0.52, 0.76), wood), (box(0.38, 0.76, 0.62, 0.8), wood)] + lines(2, 0.38, 0.62, 0.33, 0.04),
        "BOOK": [(box(0.3, 0.25, 0.68, 0.78, 0.02), (0.45, 0.1, 0.1, 1)), (box(0.3, 0.25, 0.35, 0.78), INK), (outline(circle(0.52, 0.5, 0.08), 0.01), brass)],
        "MANSION_PICTURE": [(box(0.24, 0.26, 0.76, 0.74), (0.4, 0.38, 0.35, 1)), (polygon([(0.32, 0.5), (0.5, 0.34), (0.68, 0.5)]), INK), (box(0.35, 0.5, 0.65, 0.7), INK), (box(0.47, 0.4, 0.53, 0.45), (1.0, 0.85, 0.3, 1))],
        "SAFE_CODE": [(rotate(box(0.25 + i * 0.13, 0.4, 0.36 + i * 0.13, 0.58), 0.3 + i * 0.13, 0.5, (i - 1.5) * 10), (0.95, 0.93, 0.86, 1)) for i in range(4)] + [(box(0.28 + i * 0.13, 0.46, 0.33 + i * 0.13, 0.52), INK) for i in range(4)],
        "SPIRITS": [(polygon([(0.3, 0.42), (0.5, 0.26), (0.7, 0.42)]), BLOOD), (box(0.35, 0.42, 0.65, 0.62), (0.85, 0.75, 0.3, 1)), (box(0.47, 0.62, 0.53, 0.8), wood)],
        "PARCEL": [(box(0.28, 0.34, 0.72, 0.72), (0.65, 0.5, 0.3, 1)), (box(0.48, 0.34, 0.52, 0.72), INK), (box(0.28, 0.51, 0.72, 0.55), INK)],
        "SKETCH": [(box(0.24, 0.3, 0.76, 0.7), (0.97, 0.96, 0.92, 1))] + [(outline(circle(0.32 + i * 0.12, 0.48, 0.04), 0.008), INK) for i in range(4)],
        "SECRET_ROOM": [(box(0.34, 0.22, 0.66, 0.8), (0.15, 0.1, 0.08, 1)), (outline(box(0.34, 0.22, 0.66, 0.8), 0.015), wood), (circle(0.6, 0.52, 0.02), brass)],
        "HOSPITAL_BODIES": [(ellipse(0.5, 0.5 + (i - 1) * 0.16, 0.26, 0.06), (0.95, 0.95, 0.95, 1)) for i in range(3)] + [(box(0.74, 0.5 + (i - 1) * 0.16, 0.8, 0.53 + (i - 1) * 0.16), BLOOD) for i in range(3)],
        "HOSPITAL_RTG": [(box(0.26, 0.22, 0.74, 0.78), (0.1, 0.12, 0.15, 1))] + [(outline(ellipse(0.5, 0.32 + i * 0.08, 0.16 - i * 0.01, 0.03), 0.008), (0.8, 0.85, 0.9, 1)) for i in range(5)] + [(circle(0.5, 0.5, 0.04), BLOOD)],
        "HOSPITAL_RECORD_PLAYER": [(box(0.25, 0.55, 0.75, 0.75), wood), (circle(0.5, 0.5, 0.2), INK), (circle(0.5, 0.5, 0.05), BLOOD), (box(0.62, 0.35, 0.66, 0.6), grey)],
        "HOSPITAL_BATHROOM": [(box(0.32, 0.24, 0.68, 0.72), (0.75, 0.85, 0.9, 1)), (polygon([(0.5, 0.24), (0.52, 0.45), (0.46, 0.52), (0.5, 0.72), (0.48, 0.72), (0.44, 0.52), (0.5, 0.45), (0.48, 0.24)]), INK)],
        "HOSPITAL_SURGERY_TOOLS": [(rotate(box(0.3, 0.46, 0.7, 0.5), 0.5, 0.48, 30), grey), (rotate(box(0.3, 0.55, 0.7, 0.58), 0.5, 0.56, -20), grey), (rotate(polygon([(0.62, 0.44), (0.75, 0.46), (0.62, 0.5)]), 0.5, 0.48, 30), (0.9, 0.9, 0.95, 1))],
        "HOSPITAL_FRIDGE": [(box(0.34, 0.2, 0.66, 0.8, 0.02), (0.9, 0.92, 0.95, 1)), (box(0.34, 0.42, 0.66, 0.44), INK), (box(0.6, 0.26, 0.62, 0.38), INK), (box(0.42, 0.52, 0.58, 0.64), (1.0, 0.95, 0.6, 1))],
        "HOSPITAL_RAT": [(ellipse(0.48, 0.55, 0.16, 0.08), (0.35, 0.3, 0.3, 1)), (circle(0.64, 0.5, 0.05), (0.35, 0.3, 0.3, 1)), (circle(0.66, 0.49, 0.012), BLOOD), (box(0.18, 0.56, 0.34, 0.575), (0.5, 0.35, 0.35, 1))],
        "HOSPITAL_SHOWERS": [(box(0.44, 0.22, 0.56, 0.3), grey)] + [(ellipse(0.4 + (i % 3) * 0.1, 0.42 + (i // 3) * 0.14, 0.018, 0.035), BLOOD) for i in range(6)],
        "DIPLOMAS": [(box(0.26, 0.3, 0.74, 0.7), (0.97, 0.95, 0.88, 1)), (circle(0.64, 0.6, 0.05), brass)] + lines(3, 0.32, 0.6, 0.38, 0.07),
        "LIBRARY_BOOKS": [(box(0.26 + i * 0.09, 0.3 + (i % 2) * 0.04, 0.33 + i * 0.09, 0.76), c) for i, c in enumerate([(0.5, 0.1, 0.1, 1), (0.1, 0.3, 0.5, 1), (0.2, 0.4, 0.2, 1), (0.5, 0.4, 0.1, 1), (0.3, 0.2, 0.4, 1)])],
        "YELLOW_PAPER": [(rotate(box(0.3, 0.24, 0.7, 0.76), 0.5, 0.5, 6), (0.95, 0.85, 0.3, 1))] + lines(4, 0.36, 0.64, 0.36, 0.08),
        "BROADCAST": [(box(0.3, 0.46, 0.7, 0.74, 0.03), wood), (circle(0.42, 0.6, 0.06), INK)] + [(intersect_arc(0.5, 0.44, 0.08 + i * 0.07), INK) for i in range(3)],
        "NOTEBOOK": [(box(0.32, 0.22, 0.7, 0.78, 0.02), (0.3, 0.5, 0.75, 1))] + [(circle(0.32, 0.28 + i * 0.08, 0.018), grey) for i in range(7)] + [(box(0.42, 0.4, 0.62, 0.5), (0.97, 0.96, 0.92, 1))],
        "PUMPKIN": [(ellipse(0.5, 0.55, 0.22, 0.18), (0.9, 0.45, 0.08, 1)), (box(0.48, 0.32, 0.53, 0.4), (0.3, 0.4, 0.1, 1)), (polygon([(0.4, 0.5), (0.46, 0.5), (0.43, 0.45)]), (1, 0.85, 0.3, 1)), (polygon([(0.54, 0.5), (0.6, 0.5), (0.57, 0.45)]), (1, 0.85, 0.3, 1)), (box(0.4, 0.6, 0.6, 0.64), (1, 0.85, 0.3, 1))],
        "SPEAKER": [(box(0.3, 0.3, 0.7, 0.7, 0.03), (0.8, 0.8, 0.78, 1)), (circle(0.5, 0.5, 0.14), INK), (circle(0.5, 0.5, 0.05), grey)],
        "BELL": [(union(ellipse(0.5, 0.48, 0.14, 0.18), box(0.32, 0.56, 0.68, 0.64)), brass), (circle(0.5, 0.68, 0.04), INK), (box(0.48, 0.24, 0.52, 0.32), INK)],
        "PLAN": [(box(0.24, 0.26, 0.76, 0.74), (0.92, 0.94, 0.98, 1))] + [(box(0.24 + i * 0.13, 0.26, 0.255 + i * 0.13, 0.74), (0.3, 0.4, 0.7, 1)) for i in range(5)] + [(box(0.3, 0.66, 0.7, 0.68), BLOOD)],
    }
    return shapes[name]


def intersect_arc(cx, cy, r):
    ring = outline(circle(cx, cy, r), 0.012)
    return lambda x, y: max(ring(x, y), y - cy + 0.02)


def picture(name, seed):
    rng = random.Random(seed)
    paper = PAPERS[level_of(name)]
    card = box(0.06, 0.06, 0.94, 0.94, 0.04)
    stains = [(circle(rng.uniform(0.15, 0.85), rng.uniform(0.15, 0.85), rng.uniform(0.03, 0.08)),
               (paper[0] * 0.85, paper[1] * 0.82, paper[2] * 0.75, 0.5)) for _ in range(4)]
    return [(card, paper)] + stains + motif(name) + [(outline(card, 0.01), (0.3, 0.22, 0.15, 1))]


def entry_names():
    header = open(os.path.join(ROOT, "game", "core", "JournalEntryId.h")).read().split("enum class")[0]
    return re.findall(r"X\((\w+)\)", header)


def main():
    os.makedirs(OUT, exist_ok=True)
    names = entry_names()
    for seed, name in enumerate(names):
        rows = icons.paint(SIZE, SIZE, picture(name, seed))
        icons.write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, rows)
    print(f"journal: {len(names)} pictures in {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
