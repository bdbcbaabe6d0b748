// The themed pieces that every layout is built from. Layouts include this; controllers do not.
#pragma once

#include "foundation/widgets/kit/art.h"
#include "foundation/widgets/kit/buttons.h"
#include "foundation/widgets/kit/chips.h"
#include "foundation/widgets/kit/containers.h"
#include "foundation/widgets/kit/pieces.h"
#include "foundation/widgets/kit/popup.h"
#include "foundation/widgets/kit/theme.h"
