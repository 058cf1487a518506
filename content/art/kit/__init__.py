"""The palette and the parts that every picture is built from."""

from .palette import *
from .sprite import *
from .svg import *
