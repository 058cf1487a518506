"""The frames of each act, described once for both facings."""

from dataclasses import dataclass, replace

from . import props

TOOL = "tool"
"""Stands for whatever the outfit works with."""


@dataclass(frozen=True)
class Hand:
    """Measured from where the hand hangs at rest."""

    forward: float = 0
    lift: float = 0
    holds: callable = None
    tilt: float = 0


@dataclass(frozen=True)
class Pose:
    lead: Hand = Hand()
    """The hand on the side that the person is turned to."""
    trail: Hand = Hand()
    stride: float = 0
    """How far the leading foot is ahead; the other is as far behind."""
    steps: tuple = (0, 0)
    """The heights of the leading and the trailing foot."""
    rise: float = 0
    sway: float = 0
    seated: bool = False


WALK = (
    Pose(Hand(-7, 1), Hand(13, 3), stride=8, steps=(0, 2), sway=2),
    Pose(Hand(-1), Hand(3), stride=1, steps=(0, 7), rise=2.5),
    Pose(Hand(9, 6), Hand(-8, 4), stride=-17, steps=(2, 0), sway=-2),
    Pose(Hand(2, 1), Hand(-2), stride=-1, steps=(7, 0), rise=2.5),
)

_BOWL = Hand(24, 10, props.rice_bowl)
_REACH = Pose(Hand(14, 10, props.chopsticks, 125), _BOWL, seated=True)
_LIFT = Pose(Hand(11, 19, props.morsel, 40), _BOWL, seated=True)
_BITE = Pose(Hand(6, 22, props.morsel, -65), _BOWL, seated=True)

_LOW, _MIDDLE, _HIGH = (
    Pose(Hand(forward, lift, TOOL, tilt), Hand(22, 10)) for forward, lift, tilt in (
        (14, 8, 80), (14, 13, 60), (14, 18, 40)
    )
)

ACTS = {
    "Stop": (Pose(),),
    "Moving": WALK,
    "Eating": (_REACH, _REACH, _LIFT, _BITE, _BITE, _BITE),
    "Delivering": tuple(replace(pose, lead=Hand(20, 8), trail=Hand(28, 3)) for pose in (*WALK[:3], WALK[1])),
    "Cooking": (_LOW, _MIDDLE, _HIGH, _MIDDLE),
    "Sitting": (Pose(Hand(3, 3), Hand(21, 4), seated=True),),
    "Pay": (Pose(Hand(13, 18, props.coin, 25)),),
}
BACK_ACTS = ACTS | {"Eating": (_REACH,) * 3 + (_BITE,) * 3, "Cooking": (_LOW, _LOW, _HIGH, _HIGH)}
"""Little of the hands shows from behind, so fewer pictures do."""
