// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_map.h"

#include <Qt>

#include "core/key_codes.h"

namespace lumivorne {

// Arrow, End and Space keys become the field's named codes; letters and digits pass through
// unchanged, so Qt::Key_P, the code of 'P', stays that same number.
int FieldKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left: return keys::Left;
        case Qt::Key_Right: return keys::Right;
        case Qt::Key_Down: return keys::Down;
        case Qt::Key_End: return keys::End;
        case Qt::Key_Space: return keys::Space;
        default: break;
    }
    // Qt's codes for letters and digits are their upper-case character codes, as the field's are.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // Any other key, such as a function key or punctuation, gives 0.
    return 0;
}

// A gamepad key becomes the Qt key the keyboard would send, including P and F2.
int QtKeyOf(PadKey key) {
    switch (key) {
        case PadKey::Left: return Qt::Key_Left;
        case PadKey::Right: return Qt::Key_Right;
        case PadKey::Down: return Qt::Key_Down;
        case PadKey::End: return Qt::Key_End;
        case PadKey::Space: return Qt::Key_Space;
        case PadKey::P: return Qt::Key_P;
        case PadKey::F2: return Qt::Key_F2;
    }
    // Reached only for a value outside the listed enumerators, which then gives 0.
    return 0;
}

}  // namespace lumivorne
