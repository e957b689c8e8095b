#!/usr/bin/python3
"""Draw the Kestrova program's pictures as flat vector art.

Each picture is written as SVG, rendered with rsvg-convert (Debian package
librsvg2-bin) and, for the JPEG files, re-encoded with Pillow
(python3-pil).  Run from the repository root:

    /usr/bin/python3 scripts/draw_images.py

The files land in images/, and the desktop menu's icon in desktop/.
"""
import io
import os
import subprocess
import sys

from PIL import Image

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "images")
DESKTOP_OUT = os.path.join(ROOT, "desktop")

# Calm palette.
CREAM = "#F5F0E8"
PAPER = "#FBF8F3"
SAND = "#EADFCF"
SAGE = "#9DB89A"
SAGE_DARK = "#6F9372"
SAGE_LIGHT = "#C9DBC4"
CLAY = "#D99A7E"
CLAY_DARK = "#BE7C62"
MUSTARD = "#E6BE6A"
DUSK = "#8FA8C8"
DUSK_DARK = "#5F7FA6"
NAVY = "#010C48"
WOOD = "#C8976B"
WOOD_DARK = "#A8774F"
WOOD_LIGHT = "#DDB48C"
INK = "#2E2B3A"
PINK = "#E8A3A0"
WHITE = "#FFFFFF"
FONT = "URW Gothic, DejaVu Sans, sans-serif"


# --------------------------------------------------------------------------
# Cats
# --------------------------------------------------------------------------

def _eyes(style, dark):
    if style == "closed":
        return (
            f'<path d="M -30 -152 q 9 7 18 0 M 12 -152 q 9 7 18 0" '
            f'fill="none" stroke="{dark}" stroke-width="3.2" stroke-linecap="round"/>'
        )
    if style == "happy":
        return (
            f'<path d="M -30 -150 q 9 -9 18 0 M 12 -150 q 9 -9 18 0" '
            f'fill="none" stroke="{dark}" stroke-width="3.2" stroke-linecap="round"/>'
        )
    # open eyes, looking slightly to one side when style is "side"
    dx = 2 if style == "side" else 0
    return (
        f'<ellipse cx="-21" cy="-152" rx="7" ry="9" fill="{dark}"/>'
        f'<ellipse cx="21" cy="-152" rx="7" ry="9" fill="{dark}"/>'
        f'<circle cx="{-19 + dx}" cy="-155" r="2.6" fill="#fff"/>'
        f'<circle cx="{23 + dx}" cy="-155" r="2.6" fill="#fff"/>'
    )


def cat_sitting(x, y, s=1.0, fur="#E9A86A", fur_dark="#C98549", belly="#FBEBD8",
                eyes="open", stripes=True, patches=None, head=1.0, tail="right",
                flip=False, collar=None):
    """A sitting cat seen from the front.  (x, y) is the ground point under
    the cat, s its scale (1.0 is roughly 200 px tall), head a relative head
    size (kittens get a larger head)."""
    fx = -1 if flip else 1
    parts = []
    # tail
    if tail == "right":
        parts.append(
            f'<path d="M 40 -10 C 105 -5 118 -55 96 -92" fill="none" '
            f'stroke="{fur}" stroke-width="17" stroke-linecap="round"/>')
        if stripes:
            parts.append(
                f'<path d="M 40 -10 C 105 -5 118 -55 96 -92" fill="none" '
                f'stroke="{fur_dark}" stroke-width="17" stroke-dasharray="0 72 7 16 7 200"/>')
    elif tail == "wrap":
        parts.append(
            f'<path d="M 50 -12 C 80 2 40 12 -10 8" fill="none" '
            f'stroke="{fur}" stroke-width="16" stroke-linecap="round"/>')
    # body
    parts.append(
        f'<path d="M -60 0 C -72 -50 -52 -118 0 -122 C 52 -118 72 -50 60 0 Z" fill="{fur}"/>')
    if patches:
        parts.append(
            f'<path d="M 10 -118 C 50 -112 66 -70 62 -40 C 40 -50 20 -80 10 -118 Z" fill="{patches}"/>')
    parts.append(f'<ellipse cx="0" cy="-58" rx="27" ry="46" fill="{belly}"/>')
    if stripes:
        parts.append(
            f'<path d="M -58 -60 q 14 -2 20 6 M -62 -36 q 14 -2 20 6 '
            f'M 58 -60 q -14 -2 -20 6 M 62 -36 q -14 -2 -20 6" fill="none" '
            f'stroke="{fur_dark}" stroke-width="5" stroke-linecap="round"/>')
    if tail == "wrap":
        parts.append(
            f'<path d="M 52 -6 C 70 6 30 10 -14 8" fill="none" '
            f'stroke="{fur}" stroke-width="15" stroke-linecap="round"/>')
    # front paws
    parts.append(f'<ellipse cx="-20" cy="-5" rx="16" ry="9" fill="{belly}"/>')
    parts.append(f'<ellipse cx="20" cy="-5" rx="16" ry="9" fill="{belly}"/>')
    parts.append(
        f'<path d="M -24 -9 v 6 M -16 -9 v 6 M 16 -9 v 6 M 24 -9 v 6" stroke="{fur_dark}" '
        f'stroke-width="1.8" stroke-linecap="round" opacity="0.6"/>')
    if collar:
        parts.append(
            f'<path d="M -34 -112 Q 0 -96 34 -112" fill="none" stroke="{collar}" '
            f'stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="0" cy="-100" r="6" fill="{MUSTARD}"/>')
    # head, scaled around the neck
    h = []
    h.append(
        f'<path d="M -48 -170 L -44 -214 L -10 -192 Z" fill="{fur}" stroke="{fur}" '
        f'stroke-width="8" stroke-linejoin="round"/>')
    h.append(
        f'<path d="M 48 -170 L 44 -214 L 10 -192 Z" fill="{fur}" stroke="{fur}" '
        f'stroke-width="8" stroke-linejoin="round"/>')
    h.append(
        f'<path d="M -40 -178 L -39 -203 L -20 -190 Z" fill="{PINK}" stroke="{PINK}" '
        f'stroke-width="3" stroke-linejoin="round"/>')
    h.append(
        f'<path d="M 40 -178 L 39 -203 L 20 -190 Z" fill="{PINK}" stroke="{PINK}" '
        f'stroke-width="3" stroke-linejoin="round"/>')
    h.append(f'<ellipse cx="0" cy="-150" rx="56" ry="46" fill="{fur}"/>')
    if patches:
        h.append(
            f'<path d="M -56 -150 C -56 -180 -30 -196 -4 -196 C -10 -176 -20 -160 -56 -150 Z" '
            f'fill="{patches}"/>')
    if stripes:
        h.append(
            f'<path d="M 0 -194 v 14 M -13 -192 v 10 M 13 -192 v 10" stroke="{fur_dark}" '
            f'stroke-width="5" stroke-linecap="round"/>')
    h.append(f'<ellipse cx="0" cy="-128" rx="24" ry="15" fill="{belly}"/>')
    h.append(f'<ellipse cx="-35" cy="-136" rx="9" ry="6" fill="{PINK}" opacity="0.45"/>')
    h.append(f'<ellipse cx="35" cy="-136" rx="9" ry="6" fill="{PINK}" opacity="0.45"/>')
    h.append(_eyes(eyes, INK))
    h.append(f'<path d="M -6 -138 L 6 -138 L 0 -131 Z" fill="#D98282" stroke="#D98282" '
             f'stroke-width="2" stroke-linejoin="round"/>')
    h.append(f'<path d="M 0 -131 q -5 7 -11 3 M 0 -131 q 5 7 11 3" fill="none" '
             f'stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')
    h.append(f'<path d="M -26 -134 L -66 -140 M -26 -129 L -65 -125 '
             f'M 26 -134 L 66 -140 M 26 -129 L 65 -125" stroke="{INK}" '
             f'stroke-width="1.4" stroke-linecap="round" opacity="0.55"/>')
    head_g = (f'<g transform="translate(0 -112) scale({head}) translate(0 112)">'
              + "".join(h) + '</g>')
    parts.append(head_g)
    return (f'<g transform="translate({x} {y}) scale({s * fx} {s})">'
            + "".join(parts) + '</g>')


def cat_sleeping(x, y, s=1.0, fur="#B9B3AD", fur_dark="#8E8782", belly="#F2EEEA",
                 stripes=False, patches=None):
    """A curled-up sleeping cat, side on.  (x, y) is the ground point under
    its middle."""
    p = []
    # body loaf
    p.append(f'<path d="M -95 0 C -100 -55 -50 -82 10 -80 C 70 -78 105 -50 100 0 Z" fill="{fur}"/>')
    if patches:
        p.append(f'<path d="M 0 -80 C 50 -80 90 -55 95 -25 C 60 -40 30 -55 0 -80 Z" fill="{patches}"/>')
    if stripes:
        p.append(f'<path d="M 10 -78 q 6 14 -2 26 M 40 -74 q 6 14 -2 26 M 68 -62 q 6 12 -2 22" '
                 f'fill="none" stroke="{fur_dark}" stroke-width="5" stroke-linecap="round"/>')
    # tail wrapped along the front
    p.append(f'<path d="M 92 -8 C 60 6 -40 6 -70 -4" fill="none" stroke="{fur}" '
             f'stroke-width="16" stroke-linecap="round"/>')
    p.append(f'<path d="M 92 -8 C 60 6 -40 6 -70 -4" fill="none" stroke="{fur_dark}" '
             f'stroke-width="16" stroke-linecap="round" stroke-dasharray="0 150 18 200" opacity="0.6"/>')
    # head resting at the left
    h = []
    h.append(f'<path d="M -112 -62 L -118 -100 L -88 -84 Z" fill="{fur}" stroke="{fur}" '
             f'stroke-width="8" stroke-linejoin="round"/>')
    h.append(f'<path d="M -62 -76 L -50 -110 L -36 -76 Z" fill="{fur}" stroke="{fur}" '
             f'stroke-width="8" stroke-linejoin="round"/>')
    h.append(f'<path d="M -108 -70 L -112 -92 L -94 -82 Z" fill="{PINK}" stroke="{PINK}" '
             f'stroke-width="3" stroke-linejoin="round"/>')
    h.append(f'<path d="M -58 -80 L -50 -100 L -42 -80 Z" fill="{PINK}" stroke="{PINK}" '
             f'stroke-width="3" stroke-linejoin="round"/>')
    h.append(f'<ellipse cx="-80" cy="-44" rx="46" ry="38" fill="{fur}"/>')
    if stripes:
        h.append(f'<path d="M -84 -80 v 10 M -72 -80 v 8" stroke="{fur_dark}" '
                 f'stroke-width="4.5" stroke-linecap="round"/>')
    h.append(f'<ellipse cx="-82" cy="-26" rx="20" ry="12" fill="{belly}"/>')
    h.append(f'<path d="M -104 -48 q 8 6 16 0 M -74 -48 q 8 6 16 0" fill="none" stroke="{INK}" '
             f'stroke-width="3" stroke-linecap="round"/>')
    h.append(f'<ellipse cx="-110" cy="-34" rx="7" ry="5" fill="{PINK}" opacity="0.45"/>')
    h.append(f'<ellipse cx="-52" cy="-34" rx="7" ry="5" fill="{PINK}" opacity="0.45"/>')
    h.append(f'<path d="M -86 -36 L -76 -36 L -81 -31 Z" fill="#D98282" stroke="#D98282" '
             f'stroke-width="2" stroke-linejoin="round"/>')
    p.append("".join(h))
    # front paw under chin
    p.append(f'<ellipse cx="-60" cy="-5" rx="20" ry="9" fill="{belly}"/>')
    return f'<g transform="translate({x} {y}) scale({s})">' + "".join(p) + '</g>'


# --------------------------------------------------------------------------
# Props
# --------------------------------------------------------------------------

def plant(x, y, s=1.0, pot=CLAY, leaf=SAGE, leaf2=SAGE_DARK):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M 0 -40 C -30 -60 -42 -95 -30 -110 C -10 -95 -2 -70 0 -40 Z" fill="{leaf}"/>'
            f'<path d="M 0 -40 C 30 -60 42 -95 30 -110 C 10 -95 2 -70 0 -40 Z" fill="{leaf2}"/>'
            f'<path d="M 0 -40 C -8 -80 -4 -120 6 -135 C 14 -110 10 -75 0 -40 Z" fill="{leaf}"/>'
            f'<path d="M -24 -40 L 24 -40 L 18 0 L -18 0 Z" fill="{pot}"/>'
            f'<rect x="-27" y="-46" width="54" height="10" rx="3" fill="{CLAY_DARK}"/>'
            '</g>')


def jar(x, y, w, h, body, lid, label=None):
    out = (f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" rx="{w * 0.18}" fill="{body}"/>'
           f'<rect x="{x + w * 0.1}" y="{y - h - 10}" width="{w * 0.8}" height="12" rx="3" fill="{lid}"/>')
    if label:
        out += (f'<rect x="{x + w * 0.15}" y="{y - h * 0.65}" width="{w * 0.7}" '
                f'height="{h * 0.3}" rx="3" fill="{label}"/>')
    return out


def box(x, y, w, h, color, band):
    return (f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" rx="3" fill="{color}"/>'
            f'<rect x="{x + w * 0.42}" y="{y - h}" width="{w * 0.16}" height="{h}" fill="{band}"/>')


def yarn(x, y, r, color, dark):
    return (f'<g transform="translate({x} {y})">'
            f'<circle cx="0" cy="0" r="{r}" fill="{color}"/>'
            f'<path d="M {-r * 0.8} {-r * 0.4} Q 0 {-r * 1.0} {r * 0.8} {-r * 0.3} '
            f'M {-r * 0.95} {r * 0.1} Q 0 {-r * 0.55} {r * 0.95} {r * 0.15} '
            f'M {-r * 0.7} {r * 0.6} Q 0 {-r * 0.05} {r * 0.75} {r * 0.6}" '
            f'fill="none" stroke="{dark}" stroke-width="3" stroke-linecap="round"/>'
            '</g>')


def till(x, y, s=1.0):
    """A simple cash register, (x, y) bottom-left."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M 0 0 L 150 0 L 150 -40 L 0 -40 Z" fill="{DUSK_DARK}"/>'
            f'<rect x="55" y="-26" width="40" height="6" rx="3" fill="{CREAM}"/>'
            f'<path d="M 10 -40 L 140 -40 L 125 -95 L 25 -95 Z" fill="{DUSK}"/>'
            + "".join(f'<rect x="{38 + c * 20}" y="{-86 + r * 14}" width="14" height="9" rx="2" fill="{CREAM}"/>'
                      for r in range(3) for c in range(4))
            + f'<rect x="45" y="-140" width="60" height="40" rx="5" fill="{DUSK_DARK}"/>'
            f'<rect x="52" y="-133" width="46" height="26" rx="3" fill="{SAGE_LIGHT}"/>'
            f'<rect x="70" y="-100" width="10" height="6" fill="{DUSK_DARK}"/>'
            '</g>')


def phone(x, y, s=1.0):
    """A smartphone on a little stand, showing a card-payment glyph; (x, y)
    is the bottom centre."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M -30 0 L 30 0 L 20 -12 L -20 -12 Z" fill="{WOOD_DARK}"/>'
            f'<rect x="-34" y="-132" width="68" height="124" rx="11" fill="{INK}"/>'
            f'<rect x="-29" y="-124" width="58" height="106" rx="6" fill="{PAPER}"/>'
            f'<rect x="-20" y="-102" width="40" height="27" rx="4" fill="{SAGE}"/>'
            f'<rect x="-20" y="-96" width="40" height="5" fill="{SAGE_DARK}"/>'
            f'<rect x="-15" y="-85" width="11" height="6" rx="1.5" fill="{MUSTARD}"/>'
            f'<circle cx="0" cy="-51" r="12" fill="none" stroke="{CLAY}" stroke-width="3"/>'
            f'<path d="M -5 -51 l 4 4 l 7 -8" fill="none" stroke="{CLAY}" stroke-width="3" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<rect x="-8" y="-30" width="16" height="3" rx="1.5" fill="{SAND}"/>'
            '</g>')


def svg(w, h, body, bg=None):
    b = f'<rect width="{w}" height="{h}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{b}{body}</svg>')


# --------------------------------------------------------------------------
# Pictures
# --------------------------------------------------------------------------

def login_picture():
    w, h = 400, 600
    b = []
    # soft backdrop shapes
    b.append(f'<circle cx="200" cy="250" r="170" fill="{SAND}" opacity="0.7"/>')
    b.append(f'<circle cx="330" cy="90" r="40" fill="{MUSTARD}" opacity="0.35"/>')
    # shelf on the wall with jars
    b.append(f'<rect x="40" y="118" width="130" height="8" rx="3" fill="{WOOD_DARK}"/>')
    b.append(jar(52, 118, 30, 38, SAGE_LIGHT, SAGE_DARK, PAPER))
    b.append(jar(92, 118, 26, 50, "#F2D9C9", CLAY_DARK, PAPER))
    b.append(jar(128, 118, 32, 30, "#D6E0EE", DUSK_DARK, PAPER))
    # plant on floor left, behind counter
    b.append(plant(345, 392, 0.9))
    # counter
    b.append(f'<rect x="20" y="392" width="360" height="20" rx="6" fill="{WOOD}"/>')
    b.append(f'<rect x="20" y="392" width="360" height="6" rx="3" fill="{WOOD_LIGHT}"/>')
    b.append(f'<rect x="34" y="412" width="332" height="150" fill="{SAGE}"/>')
    b.append(f'<rect x="34" y="412" width="332" height="10" fill="{SAGE_DARK}" opacity="0.5"/>')
    for i in range(4):
        b.append(f'<rect x="{50 + i * 80}" y="436" width="60" height="110" rx="6" '
                 f'fill="none" stroke="{SAGE_DARK}" stroke-width="3" opacity="0.55"/>')
    # brand plaque
    b.append(f'<rect x="110" y="465" width="180" height="50" rx="25" fill="{PAPER}"/>')
    b.append(f'<text x="200" y="499" text-anchor="middle" font-family="{FONT}" '
             f'font-size="28" font-weight="bold" letter-spacing="1.5" fill="{NAVY}">Kestrova</text>')
    # floor line
    b.append(f'<rect x="0" y="562" width="400" height="38" fill="{SAND}"/>')
    # shadows on counter
    b.append(f'<ellipse cx="150" cy="393" rx="78" ry="6" fill="{WOOD_DARK}" opacity="0.45"/>')
    b.append(f'<ellipse cx="290" cy="393" rx="40" ry="5" fill="{WOOD_DARK}" opacity="0.45"/>')
    # cat and phone on the counter
    b.append(cat_sitting(150, 393, 1.18, collar=CLAY_DARK))
    b.append(phone(290, 393, 1.05))
    return svg(w, h, "".join(b), bg=CREAM)


def banner_icon():
    """A light shopping bag with cat ears; 60x60, transparent."""
    return svg(60, 60, _bag())


def app_icon():
    """The banner's bag on a navy tile, for the desktop menu; 256x256, transparent corners."""
    w = h = 256
    tile = f'<rect x="8" y="8" width="240" height="240" rx="52" fill="{NAVY}"/>'
    bag = f'<g transform="translate(128 130) scale(3.5) translate(-30 -33)">{_bag()}</g>'
    return svg(w, h, tile + bag)


def _bag():
    bag = "#F5F0E8"
    b = []
    # handle
    b.append(f'<path d="M 21 22 V 16 a 9 9 0 0 1 18 0 V 22" fill="none" stroke="{bag}" '
             f'stroke-width="3.6" stroke-linecap="round"/>')
    # ears
    b.append(f'<path d="M 12 21 L 15 10 L 23 19 Z" fill="{bag}" stroke="{bag}" stroke-width="2" stroke-linejoin="round"/>')
    b.append(f'<path d="M 48 21 L 45 10 L 37 19 Z" fill="{bag}" stroke="{bag}" stroke-width="2" stroke-linejoin="round"/>')
    b.append(f'<path d="M 15.5 19 L 16 14 L 20 18.5 Z" fill="{PINK}"/>')
    b.append(f'<path d="M 44.5 19 L 44 14 L 40 18.5 Z" fill="{PINK}"/>')
    # bag body
    b.append(f'<path d="M 11 21 H 49 L 52 52 a 4 4 0 0 1 -4 4 H 12 a 4 4 0 0 1 -4 -4 Z" fill="{bag}"/>')
    # face in navy
    b.append(f'<ellipse cx="23" cy="35" rx="2.3" ry="3" fill="{NAVY}"/>')
    b.append(f'<ellipse cx="37" cy="35" rx="2.3" ry="3" fill="{NAVY}"/>')
    b.append(f'<path d="M 28 40 H 32 L 30 42.5 Z" fill="{CLAY}" stroke="{CLAY}" stroke-width="1" stroke-linejoin="round"/>')
    b.append(f'<path d="M 30 42.5 q -2 3 -4.5 1.2 M 30 42.5 q 2 3 4.5 1.2" fill="none" '
             f'stroke="{NAVY}" stroke-width="1.3" stroke-linecap="round"/>')
    # band along the bottom
    b.append(f'<path d="M 9.3 48 H 50.7 L 51 52 a 4 4 0 0 1 -4 4 H 13 a 4 4 0 0 1 -4 -4 Z" fill="{MUSTARD}"/>')
    return "".join(b)


def menu_logo():
    """A little shop front, 400x240, transparent around it."""
    w, h = 400, 240
    b = []
    b.append(f'<ellipse cx="200" cy="226" rx="180" ry="10" fill="{INK}" opacity="0.12"/>')
    # building
    b.append(f'<rect x="60" y="40" width="280" height="186" rx="4" fill="{PAPER}"/>')
    b.append(f'<rect x="60" y="200" width="280" height="26" fill="{SAND}"/>')
    # roof / sign
    b.append(f'<rect x="46" y="14" width="308" height="44" rx="8" fill="{NAVY}"/>')
    b.append(f'<text x="200" y="46" text-anchor="middle" font-family="{FONT}" '
             f'font-size="28" font-weight="bold" letter-spacing="3" fill="{CREAM}">Kestrova</text>')
    # awning: scalloped stripes
    stripes = 10
    sw = 300 / stripes
    for i in range(stripes):
        c = SAGE if i % 2 == 0 else CREAM
        x0 = 50 + i * sw
        b.append(f'<path d="M {x0} 62 H {x0 + sw} V 84 a {sw / 2} {sw / 2} 0 0 1 {-sw} 0 Z" fill="{c}"/>')
    b.append(f'<rect x="50" y="58" width="300" height="6" fill="{SAGE_DARK}"/>')
    # window left with a cat silhouette and jars
    b.append(f'<rect x="80" y="110" width="130" height="90" rx="4" fill="{WOOD_DARK}"/>')
    b.append(f'<rect x="86" y="116" width="118" height="78" rx="2" fill="#DCE6F0"/>')
    b.append(f'<path d="M 86 116 L 130 116 L 86 160 Z" fill="#fff" opacity="0.35"/>')
    b.append(jar(96, 186, 18, 24, SAGE_LIGHT, SAGE_DARK))
    b.append(jar(118, 186, 16, 32, "#F2D9C9", CLAY_DARK))
    b.append(f'<rect x="86" y="186" width="118" height="8" fill="{WOOD}"/>')
    b.append(cat_sitting(172, 187, 0.32, stripes=True))
    b.append(f'<rect x="74" y="198" width="142" height="8" rx="3" fill="{WOOD}"/>')
    # door
    b.append(f'<rect x="236" y="104" width="80" height="122" rx="4" fill="{WOOD_DARK}"/>')
    b.append(f'<rect x="242" y="110" width="68" height="116" rx="2" fill="{CLAY}"/>')
    b.append(f'<rect x="252" y="120" width="48" height="46" rx="3" fill="#DCE6F0"/>')
    b.append(f'<rect x="252" y="176" width="48" height="38" rx="3" fill="none" stroke="{CLAY_DARK}" stroke-width="3"/>')
    b.append(f'<circle cx="300" cy="172" r="3.5" fill="{MUSTARD}"/>')
    # lamp
    b.append(f'<path d="M 276 88 V 96" stroke="{INK}" stroke-width="2"/>')
    b.append(f'<path d="M 266 104 a 10 9 0 0 1 20 0 Z" fill="{MUSTARD}"/>')
    # plants either side
    b.append(plant(46, 226, 0.5))
    b.append(plant(354, 226, 0.5))
    return svg(w, h, "".join(b))


def cat_picture():
    """Tabby cat sitting on a shop shelf among jars and boxes."""
    w, h = 600, 400
    b = []
    b.append(f'<rect x="0" y="0" width="600" height="400" fill="#EEF2EC"/>')
    # wall panels
    for i in range(7):
        b.append(f'<rect x="{i * 90 - 10}" y="0" width="4" height="400" fill="#E1E8DF"/>')
    # upper shelf
    b.append(f'<rect x="0" y="112" width="600" height="12" fill="{WOOD}"/>')
    b.append(f'<rect x="0" y="124" width="600" height="5" fill="{WOOD_DARK}" opacity="0.5"/>')
    b.append(jar(40, 112, 44, 60, SAGE_LIGHT, SAGE_DARK, PAPER))
    b.append(jar(100, 112, 36, 80, "#F2D9C9", CLAY_DARK, PAPER))
    b.append(jar(150, 112, 50, 48, "#D6E0EE", DUSK_DARK, PAPER))
    b.append(box(380, 112, 70, 55, "#E9D6B8", CLAY))
    b.append(box(460, 112, 56, 80, SAGE_LIGHT, SAGE_DARK))
    b.append(jar(530, 112, 40, 60, "#F6E2B4", "#C99A45", PAPER))
    # lower shelf (cat sits here)
    b.append(f'<rect x="0" y="330" width="600" height="14" fill="{WOOD}"/>')
    b.append(f'<rect x="0" y="344" width="600" height="56" fill="{WOOD_DARK}"/>')
    b.append(f'<rect x="0" y="344" width="600" height="6" fill="{INK}" opacity="0.12"/>')
    b.append(box(40, 330, 80, 70, "#E9D6B8", SAGE))
    b.append(box(128, 330, 60, 46, "#F2D9C9", DUSK))
    b.append(jar(430, 330, 46, 70, "#D6E0EE", DUSK_DARK, PAPER))
    b.append(jar(488, 330, 40, 100, SAGE_LIGHT, SAGE_DARK, PAPER))
    b.append(jar(538, 330, 40, 56, "#F2D9C9", CLAY_DARK, PAPER))
    b.append(f'<ellipse cx="300" cy="331" rx="85" ry="6" fill="{WOOD_DARK}" opacity="0.5"/>')
    b.append(cat_sitting(300, 331, 0.9, fur="#C9A27C", fur_dark="#8C6A4C", belly="#F6EBDD",
                         eyes="open"))
    return svg(w, h, "".join(b))


def kitten_picture():
    """A grey-and-white kitten peeking out of a shopping basket."""
    w, h = 600, 400
    b = []
    b.append(f'<rect x="0" y="0" width="600" height="400" fill="#F6EFE4"/>')
    b.append(f'<circle cx="300" cy="210" r="160" fill="{SAND}"/>')
    # floor
    b.append(f'<rect x="0" y="330" width="600" height="70" fill="#E3D3BD"/>')
    for i in range(7):
        b.append(f'<rect x="{i * 100 - 20}" y="330" width="3" height="70" fill="#D4C1A6"/>')
    # produce crate at the left, plant at the right
    b.append(f'<rect x="40" y="260" width="110" height="70" rx="4" fill="{WOOD}"/>')
    b.append(f'<rect x="40" y="282" width="110" height="5" fill="{WOOD_DARK}"/>')
    b.append(f'<rect x="40" y="306" width="110" height="5" fill="{WOOD_DARK}"/>')
    for i, c in enumerate(["#E6A06A", "#EBB372", "#E6A06A", "#EBB372", "#E6A06A"]):
        b.append(f'<circle cx="{58 + i * 19}" cy="255" r="13" fill="{c}"/>')
    b.append(plant(505, 330, 1.1))
    # basket back rim and handle
    b.append(f'<path d="M 210 230 C 215 120 385 120 390 230" fill="none" stroke="{WOOD_DARK}" '
             f'stroke-width="12" stroke-linecap="round"/>')
    b.append(f'<ellipse cx="300" cy="232" rx="104" ry="16" fill="{WOOD_DARK}"/>')
    # kitten inside the basket (lower part hidden by front)
    b.append(cat_sitting(300, 300, 0.78, fur="#A9A7AE", fur_dark="#7F7D86", belly="#F7F5F2",
                         stripes=False, head=1.25, eyes="open", tail=None))
    # basket front
    b.append(f'<path d="M 196 236 H 404 L 384 330 H 216 Z" fill="{WOOD}"/>')
    for i in range(4):
        y = 252 + i * 20
        b.append(f'<path d="M {200 + i * 4} {y} H {400 - i * 4}" stroke="{WOOD_LIGHT}" stroke-width="5"/>')
    for i in range(9):
        x = 220 + i * 20
        b.append(f'<path d="M {x} 240 L {x + (300 - x) * 0.1} 328" stroke="{WOOD_DARK}" stroke-width="2" opacity="0.55"/>')
    b.append(f'<rect x="190" y="230" width="220" height="14" rx="7" fill="{WOOD_DARK}"/>')
    # little paws over the rim
    b.append(f'<ellipse cx="268" cy="232" rx="14" ry="9" fill="#F7F5F2"/>')
    b.append(f'<ellipse cx="332" cy="232" rx="14" ry="9" fill="#F7F5F2"/>')
    b.append(f'<path d="M 263 228 v 6 M 273 228 v 6 M 327 228 v 6 M 337 228 v 6" '
             f'stroke="#C9C7CE" stroke-width="1.8" stroke-linecap="round"/>')
    b.append(f'<ellipse cx="300" cy="331" rx="96" ry="5" fill="{INK}" opacity="0.12"/>')
    # a ribbon tag
    b.append(f'<path d="M 384 250 l 22 8 l -6 16 l -22 -8 Z" fill="{SAGE}"/>')
    b.append(f'<circle cx="386" cy="256" r="2.5" fill="{PAPER}"/>')
    return svg(w, h, "".join(b))


def kitten2_picture():
    """A ginger-and-white kitten napping on the counter by the till, with a
    ball of yarn."""
    w, h = 600, 400
    b = []
    b.append(f'<rect x="0" y="0" width="600" height="400" fill="#EAF0F6"/>')
    # window with a soft view
    b.append(f'<rect x="360" y="40" width="190" height="170" rx="6" fill="{PAPER}"/>')
    b.append(f'<rect x="372" y="52" width="166" height="146" rx="3" fill="#CFE0EC"/>')
    b.append(f'<circle cx="500" cy="90" r="20" fill="{MUSTARD}" opacity="0.75"/>')
    b.append(f'<path d="M 372 170 C 410 140 440 150 470 165 C 500 150 520 150 538 158 V 198 H 372 Z" fill="{SAGE_LIGHT}"/>')
    b.append(f'<rect x="452" y="52" width="6" height="146" fill="{PAPER}"/>')
    b.append(f'<rect x="372" y="122" width="166" height="6" fill="{PAPER}"/>')
    # hanging lamp
    b.append(f'<path d="M 150 0 V 40" stroke="{INK}" stroke-width="2"/>')
    b.append(f'<path d="M 120 66 a 30 26 0 0 1 60 0 Z" fill="{CLAY}"/>')
    b.append(f'<circle cx="150" cy="68" r="6" fill="{MUSTARD}"/>')
    # counter
    b.append(f'<rect x="0" y="290" width="600" height="18" fill="{WOOD}"/>')
    b.append(f'<rect x="0" y="290" width="600" height="5" fill="{WOOD_LIGHT}"/>')
    b.append(f'<rect x="0" y="308" width="600" height="92" fill="{DUSK}"/>')
    for i in range(6):
        b.append(f'<rect x="{20 + i * 100}" y="324" width="80" height="64" rx="5" fill="none" '
                 f'stroke="{DUSK_DARK}" stroke-width="3" opacity="0.6"/>')
    # till at the left
    b.append(f'<ellipse cx="115" cy="291" rx="80" ry="5" fill="{WOOD_DARK}" opacity="0.5"/>')
    b.append(till(40, 291, 1.0))
    # paper bag
    b.append(f'<path d="M 470 291 L 476 215 H 548 L 554 291 Z" fill="#D9BE98"/>')
    b.append(f'<path d="M 476 215 H 548 L 544 226 H 480 Z" fill="#C7A67C"/>')
    b.append(f'<path d="M 496 222 a 16 16 0 0 1 32 0" fill="none" stroke="#B08D64" stroke-width="4"/>')
    b.append(f'<path d="M 498 232 q 8 -24 0 -44" fill="none" stroke="{SAGE_DARK}" stroke-width="4" stroke-linecap="round"/>')
    b.append(f'<ellipse cx="494" cy="198" rx="12" ry="7" fill="{SAGE}" transform="rotate(-30 494 198)"/>')
    b.append(f'<ellipse cx="520" cy="206" rx="12" ry="7" fill="{SAGE_DARK}" transform="rotate(30 520 206)"/>')
    # sleeping kitten and yarn
    b.append(f'<ellipse cx="320" cy="292" rx="100" ry="6" fill="{WOOD_DARK}" opacity="0.5"/>')
    b.append(cat_sleeping(320, 292, 0.95, fur="#E8AE78", fur_dark="#C98A54", belly="#FBF1E4",
                          stripes=True))
    b.append(f'<path d="M 428 285 C 440 300 455 270 470 288" fill="none" stroke="{CLAY_DARK}" stroke-width="2.5"/>')
    b.append(yarn(420, 270, 20, CLAY, CLAY_DARK))
    # a few z's as small circles (no text)
    b.append(f'<circle cx="232" cy="200" r="5" fill="{DUSK}" opacity="0.8"/>')
    b.append(f'<circle cx="220" cy="180" r="7" fill="{DUSK}" opacity="0.6"/>')
    b.append(f'<circle cx="204" cy="156" r="9" fill="{DUSK}" opacity="0.4"/>')
    return svg(w, h, "".join(b))


# --------------------------------------------------------------------------

def render(svg_text):
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png))


def main():
    jobs = [
        ("catlogin.jpg", login_picture, OUT),
        ("kestrova.png", banner_icon, OUT),
        ("menu_im.png", menu_logo, OUT),
        ("cat.jpg", cat_picture, OUT),
        ("kitten.jpg", kitten_picture, OUT),
        ("kitten2.jpg", kitten2_picture, OUT),
        ("kestrova_pos.png", app_icon, DESKTOP_OUT),
    ]
    only = set(sys.argv[1:])
    for name, fn, folder in jobs:
        if only and name not in only:
            continue
        os.makedirs(folder, exist_ok=True)
        img = render(fn())
        path = os.path.join(folder, name)
        if name.endswith(".jpg"):
            img.convert("RGB").save(path, "JPEG", quality=90, optimize=True,
                                    progressive=True, subsampling=0)
        else:
            img.save(path, "PNG", optimize=True)
        print(f"{name}: {img.size[0]}x{img.size[1]}, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
