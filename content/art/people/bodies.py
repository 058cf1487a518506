"""Puts each outfit into each pose. (0, 0) is the floor between the feet, at the tile's centre."""

import math
from dataclasses import dataclass

from kit import *
from kit.ornaments import cord

from .faces import skin_shape
from .heads import PIXELS_PER_UNIT
from .outfits import NECK, OUTFITS, SHORT, WAIST, Outfit
from .poses import ACTS, BACK_ACTS, TOOL, Pose

CANVAS = (130, 125)
FLOOR_POINT = (50, 102)
STANDING_PIVOT, SEATED_PIVOT = 20, -1
"""Below the floor point, which is itself 32 above the origin."""
SEATED_LIFT = 12.6
"""How much higher the head, and so the torso, is on a stool."""
DENSITY = 1.4
"""A shade under the usual: there are hundreds of frames."""
LEAD, TRAIL = 1, -1


def sleeve_outline(shoulder, elbow, wrist, cuff):
    """A tube along the arm's curve that widens towards the wrist."""
    left, right = [], []
    for t in (i / 8 for i in range(9)):
        centre = (1 - t) ** 2 * shoulder + 2 * t * (1 - t) * elbow + t * t * wrist
        along = (1 - t) * (elbow - shoulder) + t * (wrist - elbow)
        across = 1j * along / abs(along) * (5.5 + (cuff - 5.5) * t)
        left.append(centre + across)
        right.append(centre - across)
    cap = [shoulder + (right[0] - shoulder) * complex(math.cos(a), -math.sin(a)) for a in (0.6, 1.2, 1.9, 2.5)]
    return polygon((p.real, p.imag) for p in left + right[::-1] + cap), (left[-1], right[-1])


@dataclass(frozen=True)
class Figure:
    outfit: Outfit
    pose: Pose
    front: bool

    @property
    def slope(self):
        """Forward is down the screen from the front, and up it from the back."""
        return 1 if self.front else -1

    def draw(self):
        lead, trail = self.arm(LEAD, self.pose.lead), self.arm(TRAIL, self.pose.trail)
        far, near = (lead, trail) if self.front else (trail, lead)
        lift = SEATED_LIFT if self.pose.seated else self.pose.rise
        behind, near = place(far + self.torso(), 0, -lift), place(near, 0, -lift)
        if not self.pose.seated:
            return contact_shadow(1, 0, 25, 9) + silhouette(self.legs() + behind + near)
        return silhouette(behind + self.lap() + near if self.front else self.far_knee() + behind + near)

    def arm(self, side, hand):
        outfit = self.outfit
        shoulder = complex(side * (outfit.girth * 0.5 + 5), -63)
        depth = hand.forward * (0.2 if self.front else -0.25)
        palm = complex(side * (outfit.girth + 6) + hand.forward * 0.9, -37 - hand.lift + depth)
        elbow = (shoulder + palm) / 2 + complex(side * 3, min(7, hand.lift * 0.6) - 2)
        wrist = palm - 4 * (palm - elbow) / abs(palm - elbow)
        outline, rim = sleeve_outline(shoulder, elbow, wrist, outfit.cuff)
        cuff = stroke(polyline((p.real, p.imag) for p in rim), outfit.trim, 6.5)
        sleeve = cel(outline, outfit.sleeves or outfit.top, cuff, (-2, -2), 1.7)
        prop = outfit.tool if hand.holds is TOOL else hand.holds
        held = place(prop(), palm.real, palm.imag, angle=hand.tilt) if prop else ""
        mitten = skin_shape(oval(palm.real, palm.imag, 5), SKIN, nudge=(-1, -1))
        return sleeve + held + mitten if prop else mitten + sleeve

    def torso(self):
        outfit, waist = self.outfit, self.outfit.girth
        hem = -15 if self.pose.seated else outfit.hem
        left, right = (self.pose.sway + side * (waist + (hem - WAIST) * 0.2) for side in (-1, 1))
        hem_line = f"M{left} {hem}Q{3 * self.slope} {hem + 12} {right} {hem - 1}"
        if self.pose.seated:
            skirt = f"C{-waist - 9} -24 {-waist - 6} -5 0 -5C{waist + 6} -5 {waist + 9} -24 {waist} {WAIST}"
        else:
            skirt = f"L{hem_line[1:]}L{waist} {WAIST}"
        outline = f"M-9 {NECK}Q{-waist} -70 {-waist} {WAIST}{skirt}Q{waist + 1} -70 10 {NECK}Z"
        details = self.skirt(hem, hem_line) + self.chest(hem)
        side_shadow = fill(f"M{waist - 9} -76Q{waist - 2} -50 {right - 7} 0H50V-76Z" + oval(2, -72, 22, 7), PLUM, 0.16)
        robe = cel(outline, outfit.top, details + side_shadow, (0, 0))
        return robe + self.sash_knot() + (outfit.trinket if self.front else "")

    def skirt(self, hem, hem_line):
        outfit = self.outfit
        colour = outfit.skirt or outfit.top
        cloth = fill(f"M-40 {WAIST}H40V10H-40Z", colour)
        cloth += stroke(f"M-9 -38L-13 {hem + 6}M3 -36V{hem + 8}M13 -38L17 {hem + 6}", shade(colour, 0.2), 1.3)
        if outfit.motif:
            spots = ((-14, -30), (0, -24), (15, -31), (-15, -17), (13, -16), (-9, -55))
            cloth += "".join(outfit.motif(x + self.pose.sway / 2, y, outfit.trim) for x, y in spots)
        return cloth + ("" if self.pose.seated else stroke(hem_line, outfit.trim, 7))

    def chest(self, hem):
        outfit, waist = self.outfit, self.outfit.girth
        sash = cord(f"M{-waist - 2} {WAIST - 1}Q2 {WAIST + 6} {waist + 2} {WAIST - 2}", outfit.sash, 5, 1)
        if not self.front:
            seam = stroke(f"M-4 -70Q-6 -56 -5 {WAIST}", shade(outfit.top), 1.2)
            return seam + cord("M-12 -70Q-2 -63 12 -71", outfit.trim, 3.4, 1) + sash
        apron = ""
        if outfit.apron:
            bottom = min(hem + 1, -16)
            apron = shape(
                f"M-7 {WAIST}L-9 {bottom}Q7 {bottom + 5} {waist + 2} {bottom - 2}L{waist - 2} {WAIST}Z",
                outfit.apron,
                1.3,
            )
            apron += stroke("M1 -35v4q5 4 10 0v-4Z", shade(outfit.apron, 0.35), 1.2)
        return outfit.collar(outfit) + apron + sash

    def sash_knot(self):
        """An apron's strings are tied only at the back."""
        if self.front and self.outfit.apron:
            return ""
        colour, sway = self.outfit.sash, self.pose.sway
        ends = cord(f"M0 0q-2 6 {-4 - sway} 12M0 0q3 5 {3 - sway} 11", colour, 2.6, 1)
        bow = shape("M0 0Q-9 -7 -8 1Q-7 5 0 0Q9 -7 8 1Q7 5 0 0Z", colour, 1.2) + shape(oval(0, 0, 2.4), colour, 1.2)
        return place(ends + bow, 6 * self.slope, WAIST + 2)

    def shin(self, x, y, foot_x, foot_y, tip=0):
        """A trouser leg from (x, y) down to a sock and a shoe."""
        outfit = self.outfit
        sole = stroke("M-8 3Q2 6.5 11 2.5", PAPER, 3)
        shoe = cel("M-6 -4Q-1 -5 4 -4.5Q11 -4 10.5 1Q9 5 1 5Q-8 5 -6 -4Z", outfit.shoes, sole, (0, 0), 1.5)
        sock = cord(f"M{foot_x} {foot_y - 8}v4", WHITE, 7, 1)
        trouser = cord(f"M{x} {y}L{foot_x} {foot_y - 12}", outfit.trousers, 10.5, 1)
        return sock + place(shoe, foot_x + 1, foot_y - 1, angle=14 * self.slope + tip) + trouser

    def legs(self):
        def leg(side, height):
            ahead = side * self.pose.stride
            x, y = side * 7 + ahead * 0.9, (ahead * 0.28 - side * 2) * self.slope - height
            return self.shin(side * 7, -28, x, y, tip=height * 4 - ahead * 0.6)

        lead, trail = leg(LEAD, self.pose.steps[0]), leg(TRAIL, self.pose.steps[1])
        return lead + trail if self.front else trail + lead

    def thigh(self, d):
        outfit = self.outfit
        colour = outfit.trousers if outfit.hem == SHORT else outfit.skirt or outfit.top
        return cel(d, colour, nudge=(-2, -3), width=0), edge(colour)

    def lap(self):
        """Seen from the front, both knees come forward over the edge of the stool."""
        top = "M6 -43L27 -35Q36 -31 34 -22Q32 -16 23 -17Q22 -9 12 -10Q6 -11 -10 -19"
        cloth, line = self.thigh(top + "Q-14 -36 6 -43Z")
        creases = stroke("M17 -39" + top[6:] + "M23 -17Q23 -26 8 -31", line, 1.7)
        return self.shin(27, -22, 28, 2) + self.shin(14, -16, 14, 9) + cloth + creases

    def far_knee(self):
        """From the back, one knee shows past the hip."""
        outline = "M8 -40L25 -46Q35 -47 35 -37Q35 -32 28 -29L10 -21Z"
        cloth, line = self.thigh(outline)
        return self.shin(29, -36, 30, -12) + cloth + stroke(outline, line, 1.7)


def sprites():
    x, y = FLOOR_POINT
    for number, outfit in OUTFITS.items():
        for facing, acts in (("B", ACTS), ("T", BACK_ACTS)):
            for act, poses in acts.items():
                for frame, pose in enumerate(poses):
                    drawing = place(Figure(outfit, pose, facing == "B").draw(), x, y)
                    pivot = (x, y + (SEATED_PIVOT if pose.seated else STANDING_PIVOT))
                    yield Sprite(f"body{number}{act}{facing}{frame}", *CANVAS, drawing, pivot, PIXELS_PER_UNIT, DENSITY)
