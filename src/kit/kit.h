// The look of the game: all that a layout function needs. docs/kit.md is the catalogue.
#pragma once

#include "engine/object/template.h"
#include "engine/ui/canvas.h"
#include "kit/backdrops.h"
#include "kit/basics.h"
#include "kit/buttons.h"
#include "kit/choices.h"
#include "kit/effects.h"
#include "kit/frames.h"
#include "kit/gauges.h"
#include "kit/lists.h"
#include "kit/motion.h"
#include "kit/theme.h"
