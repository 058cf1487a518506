"""What a picture module hands to the build."""

from dataclasses import dataclass


@dataclass
class Sprite:
    """One picture, in art pixels with y down. The packer trims what is transparent."""

    name: str
    width: float
    height: float
    body: str
    """SVG elements, without the enclosing <svg>."""
    pivot: tuple = None
    """The canvas point that lies on the object's position; the centre when left out."""
    pixels_per_unit: float = 128
    density: float = 1.5
    """Texels for each art pixel. 1.5 is sharp in the world on a 1080-wide screen, 1.75 in the UI."""
    slices: tuple = None
    """Nine-slice borders that keep their size: left, top, right, bottom."""

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}" '
            f'stroke-linejoin="round" stroke-linecap="round">{self.body}</svg>'
        )
