#pragma once

// Everything that a class bound to an item is made of.

#include "engine/gui/Binding.h"
#include "engine/gui/Button.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Graph.h"
#include "engine/gui/Image.h"
#include "engine/gui/List.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/Text.h"
#include "engine/gui/Transition.h"
