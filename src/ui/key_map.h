// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pad_keys.h"

namespace lumivorne {

// The field's key code for a Qt key: the same numbers whether Shift is held or not; 0 for a
// key the field has no code for.
int FieldKeyCode(int qtKey);

// The Qt key a gamepad's press stands for.
int QtKeyOf(PadKey key);

}  // namespace lumivorne
