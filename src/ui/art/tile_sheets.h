// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include "core/types.h"

namespace lumivorne {

// The field sheet and preview strip of both gem sets, and which set is in use.
class TileSheets {
public:
    explicit TileSheets(qreal dpr);

    GemSet InUse() const { return inUse_; }
    void Toggle() { inUse_ = inUse_ == GemSet::Symbols ? GemSet::Plain : GemSet::Symbols; }

    // The sheets of the set in use.
    const QPixmap& FieldSheet() const { return inUse_ == GemSet::Symbols ? symbolsField_ : plainField_; }
    const QPixmap& PreviewStrip() const { return inUse_ == GemSet::Symbols ? symbolsPreview_ : plainPreview_; }

private:
    QPixmap symbolsField_;
    QPixmap plainField_;
    QPixmap symbolsPreview_;
    QPixmap plainPreview_;
    GemSet inUse_ = GemSet::Symbols;
};

}  // namespace lumivorne
