"""Isometric solids.

Things are drawn around their origin, the near corner of their tile. x runs up and right and y up
and left, both in tiles; z is height in pixels. Pictures laid on a face have 64 pixels to the tile.
"""

from .palette import PLUM, edge, light, shade
from .sprite import Sprite
from .svg import clip, fill, oval, place, polygon, polyline, rounded, shape, stroke, tag

TILE = 64


def point(x, y, z=0):
    return (x - y) * TILE, -(x + y) * TILE / 2 - z


def path(*corners):
    return polyline([point(*corner) for corner in corners])


def plane(*corners):
    return polygon([point(*corner) for corner in corners])


def diamond(x0, y0, x1, y1, z=0):
    return plane((x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z))


def at(content, x, y, z=0, scale=1):
    """An upright picture with its (0, 0) on a point of the scene."""
    return place(content, *point(x, y, z), scale)


def _laid(axes, content, x, y, z):
    return tag("g", content, transform="matrix({} {:.2f} {:.2f})".format(axes, *point(x, y, z)))


def on_left(content, x, y, z=0):
    """A flat picture on a wall that faces down-left."""
    return _laid("1 .5 0 1", content, x, y, z)


def on_right(content, x, y, z=0):
    """A flat picture on a wall that faces down-right."""
    return _laid("1 -.5 0 1", content, x, y, z)


def on_top(content, x, y, z=0):
    """A flat picture lying down, its lines running along +x."""
    return _laid("1 -.5 1 .5", content, x, y, z)


def box(x0, y0, x1, y1, z0, z1, colour, left="", right="", top="", top_colour=None, dusk=PLUM, width=2):
    """A block. `left` and `right` start at their face's upper left corner, `top` at its centre."""
    left_face = plane((x0, y1, z1), (x0, y0, z1), (x0, y0, z0), (x0, y1, z0))
    right_face = plane((x0, y0, z1), (x1, y0, z1), (x1, y0, z0), (x0, y0, z0))
    top_face = diamond(x0, y0, x1, y1, z1)
    outline = plane((x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1), (x0, y1, z0))
    top_colour = top_colour or light(colour, 0.22)
    body = fill(outline, colour) + fill(top_face, top_colour)
    for face, picture in (
        (left_face, left and on_left(left, x0, y1, z1)),
        (right_face, right and on_right(right, x0, y0, z1)),
        (top_face, top and on_top(top, (x0 + x1) / 2, (y0 + y1) / 2, z1)),
    ):
        body += clip(face, picture) if picture else ""
    bright_edge = stroke(path((x0, y1, z1), (x0, y0, z1), (x1, y0, z1)), light(top_colour, 0.5), 1.3, 0.9)
    return body + fill(right_face, dusk, 0.24) + bright_edge + stroke(outline, edge(colour), width)


def block(half, z0, z1, colour, x=0.5, y=0.5, **faces):
    """A square box around a point, by default the middle of the tile."""
    return box(x - half, y - half, x + half, y + half, z0, z1, colour, **faces)


def drum(radius, z0, z1, colour, bulge=0, side="", top="", top_colour=None, foot=None):
    """An upright cylinder around (0, 0), in pixels. `top` is squashed to lie on its lid."""
    foot, waist = foot or radius, -(z0 + z1) / 2
    belly = (radius + foot) / 2 + 2 * bulge
    wall = f"M{-radius} {-z1}Q{-belly} {waist} {-foot} {-z0}A{foot} {foot / 2} 0 0 0 {foot} {-z0}"
    wall += f"Q{belly} {waist} {radius} {-z1}Z"
    dark = f"M{radius * 0.45} {-z1}Q{belly * 0.62} {waist + radius / 2} {foot * 0.3} {-z0 + foot}h{radius * 2}V{-z1}Z"
    body = fill(wall, colour) + clip(wall, side + fill(dark, PLUM, 0.22)) + stroke(wall, edge(colour))
    lid = shape(oval(0, -z1, radius, radius / 2), top_colour or light(colour, 0.22), line=edge(colour))
    return body + lid + (tag("g", top, transform=f"translate(0 {-z1}) scale(1 .5)") if top else "")


def hoop(radius, z, colour, width=2):
    """The near half of a ring round a drum."""
    return stroke(f"M{-radius} {-z}A{radius} {radius / 2} 0 0 0 {radius} {-z}", colour, width)


def rod(d, colour, width):
    """A round, outlined bar along a path."""
    shine = place(stroke(d, light(colour, 0.45), width * 0.28), -width * 0.18, -width * 0.18)
    return stroke(d, edge(colour), width + 3) + stroke(d, colour, width) + shine


def ball(x, y, radius, colour):
    glint = fill(oval(x - radius * 0.3, y - radius * 0.35, radius * 0.33), light(colour, 0.7))
    return shape(oval(x, y, radius), colour, 1.5) + glint


def cast_shadow(x0, y0, x1, y1):
    """The soft-cornered shadow under a footprint."""
    return on_top(fill(rounded(0, 0, (x1 - x0) * TILE, (y1 - y0) * TILE, 10), PLUM, 0.2), x0, y1)


def bricks(width, height, colour, course=11, length=22, top=0):
    """Flat brickwork in running bond."""
    tones = (colour, light(colour, 0.14), colour, shade(colour, 0.1), light(colour, 0.06))
    body = fill(rounded(0, top, width, height), shade(colour, 0.34))
    for row in range(int(height / course) + 1):
        for column in range(int(width / length) + 2):
            x, y = (column - row % 2 / 2) * length, top + row * course
            body += fill(rounded(x + 0.7, y + 0.7, length - 1.4, course - 1.4, 1.5), tones[(row * 3 + column * 2) % 5])
    return clip(rounded(0, top, width, height), body)


def world_sprite(name, body, left, up, right, down=8, density=1.5):
    """A sprite of something drawn around its origin, given how far it reaches each way."""
    return Sprite(str(name), left + right, up + down, place(body, left, up), (left, up), density=density)
