// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace lumivorne {

enum class MessageIcon { Information, Question, Critical };
enum class MessageButtons { Ok, YesNo };

// A modal message, always titled with the game's name; true only when the player chose Yes.
// The text is shown as plain text, never as markup.
bool MessageBox(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons);

}  // namespace lumivorne
