"""SVG building blocks. Every function returns markup or path data, to be joined with +."""

import hashlib
from xml.sax.saxutils import escape

from .palette import INK, PLUM, edge, shade

UI_FONT = "'M PLUS 2'"
SIGN_FONT = "'LXGW WenKai'"


def tag(name, content="", **attributes):
    """An element; underscores in attribute names become hyphens, and None leaves one out."""
    text = "".join(
        f' {key.replace("_", "-")}="{f"{value:.3f}" if isinstance(value, float) else value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{text}>{content}</{name}>" if content else f"<{name}{text}/>"


def uid(*content):
    """An id that depends only on what it names, so that an unchanged picture stays cached."""
    return "i" + hashlib.md5(repr(content).encode()).hexdigest()[:10]


def oval(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    arc = f"a{rx:.2f} {ry:.2f} 0 1 0"
    return f"M{cx - rx:.2f} {cy:.2f}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0Z"


def rounded(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    w, h, arc = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return f"M{x + r} {y}h{w}{arc} {r} {r}v{h}{arc} {-r} {r}h{-w}{arc} {-r} {-r}v{-h}{arc} {r} {-r}Z"


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def fill(d, colour, opacity=None):
    return tag("path", d=d, fill=colour, opacity=opacity)


def stroke(d, colour, width=2, opacity=None):
    return tag("path", d=d, fill="none", stroke=colour, stroke_width=width, opacity=opacity)


def shape(d, colour, width=2, line=None):
    """A flat fill with its outline."""
    return tag("path", d=d, fill=colour, stroke=line or edge(colour), stroke_width=width)


def place(content, x=0, y=0, scale=1, angle=0, mirror=False):
    across = -scale if mirror else scale
    transform = f"translate({x:.2f} {y:.2f}) rotate({angle:.2f}) scale({across:.3f} {scale:.3f})"
    return tag("g", content, transform=transform)


def clip(d, content):
    name = uid("clip", d)
    return tag("clipPath", tag("path", d=d), id=name) + tag("g", content, clip_path=f"url(#{name})")


def cel(d, colour, details="", nudge=(-4, -4), width=2, shadow=None, line=None):
    """A shape with a crescent of shadow on its lower right, `details` inside it, and an outline."""
    lit = place(fill(d, colour), *nudge)
    inside = fill(d, shadow or shade(colour)) + clip(d, lit + details)
    return inside + (stroke(d, line or edge(colour), width) if width else "")


def gradient(d, *colours, towards=(0, 1)):
    """`d` filled with evenly spaced colours, from top to bottom by default."""
    name = uid("gradient", colours, towards)
    stops = "".join(
        tag("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours)
    )
    ramp = tag("linearGradient", stops, id=name, x1=0, y1=0, x2=towards[0], y2=towards[1])
    return ramp + fill(d, f"url(#{name})")


def glow(cx, cy, rx, ry, colour, opacity=0.6):
    """A soft spot that fades out to its rim."""
    name = uid("glow", colour, opacity)
    stops = tag("stop", offset=0, stop_color=colour, stop_opacity=opacity)
    stops += tag("stop", offset=1, stop_color=colour, stop_opacity=0)
    return tag("radialGradient", stops, id=name) + fill(oval(cx, cy, rx, ry), f"url(#{name})")


def contact_shadow(cx, cy, rx, ry=None):
    return fill(oval(cx, cy, rx, rx / 2 if ry is None else ry), PLUM, 0.2)


def silhouette(content, width=1.2, colour=INK):
    """`content` with one more line around its whole outline, as characters and food have."""
    name = uid("silhouette", width, colour)
    steps = (
        tag("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=width)
        + tag("feComponentTransfer", tag("feFuncA", type="linear", slope=9, intercept=-0.7), result="grown")
        + tag("feFlood", flood_color=colour)
        + tag("feComposite", in2="grown", operator="in")
        + tag("feMerge", tag("feMergeNode") + tag("feMergeNode", **{"in": "SourceGraphic"}))
    )
    region = dict(x="-20%", y="-20%", width="140%", height="140%", color_interpolation_filters="sRGB")
    return tag("filter", steps, id=name, **region) + tag("g", content, filter=f"url(#{name})")


def text(words, x, y, size, colour, font=UI_FONT, outline=None, outline_width=4):
    """Words centred on x with their baseline on y; the outline lies behind the fill."""
    style = dict(x=x, y=y, font_size=size, font_family=font, font_weight=800, text_anchor="middle")
    behind = tag("text", escape(words), stroke=outline, stroke_width=outline_width, **style) if outline else ""
    return behind + tag("text", escape(words), fill=colour, **style)
