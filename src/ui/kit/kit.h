// The whole widget kit, for a *_layout.cpp. docs/screens.md shows it in use.
#pragma once

#include "ui/kit/arrangement.h"
#include "ui/kit/basics.h"
#include "ui/kit/buttons.h"
#include "ui/kit/controls.h"
#include "ui/kit/effects.h"
#include "ui/kit/icon_text.h"
#include "ui/kit/motions.h"
#include "ui/kit/palette.h"
#include "ui/kit/popup_frame.h"
#include "ui/kit/readouts.h"
