// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/speed_value.h"

#include <algorithm>
#include <limits>

namespace lumivorne {
namespace {

// The value of a digit as the locale writes it (its own digits or the plain ones); -1 otherwise.
int DigitValue(QChar c, const QLocale& locale) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - u'0';
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1 && c.unicode() >= zero.at(0).unicode() && c.unicode() <= zero.at(0).unicode() + 9) {
        return c.unicode() - zero.at(0).unicode();
    }
    return -1;
}

bool TakePrefix(QStringView& text, QStringView prefix) {
    if (prefix.isEmpty() || !text.startsWith(prefix)) return false;
    text = text.mid(prefix.size());
    return true;
}

}  // namespace

// Read digit by digit rather than through a floating-point number, so that the halfway case is
// exact however many decimals the player types: 12.5 gives 12, while 12.5000001 gives 13.
std::optional<std::int16_t> ParseSpeedValue(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    QStringView rest(trimmed);

    // The locale's signs, and the plain ones every keyboard has.
    const bool negative = TakePrefix(rest, locale.negativeSign()) || TakePrefix(rest, u"-");
    if (!negative && !TakePrefix(rest, locale.positiveSign())) TakePrefix(rest, u"+");

    // Whole part: once it is past five significant digits it is out of range whatever follows.
    constexpr long kTooLarge = 1'000'000;
    long whole = 0;
    int digits = 0;
    while (!rest.isEmpty() && DigitValue(rest.front(), locale) >= 0) {
        whole = std::min(whole * 10 + DigitValue(rest.front(), locale), kTooLarge);
        rest = rest.mid(1);
        ++digits;
    }

    // Decimal part: only its first digit and whether anything non-zero follows decide the rounding.
    int firstDecimal = 0;
    bool moreAfterFirst = false;
    if (TakePrefix(rest, locale.decimalPoint())) {
        for (int i = 0; !rest.isEmpty() && DigitValue(rest.front(), locale) >= 0; ++i) {
            const int digit = DigitValue(rest.front(), locale);
            if (i == 0) {
                firstDecimal = digit;
            } else if (digit != 0) {
                moreAfterFirst = true;
            }
            rest = rest.mid(1);
            ++digits;
        }
    }
    if (digits == 0 || !rest.isEmpty()) return std::nullopt;

    // Halves go to the even neighbour.
    const bool roundUp = firstDecimal > 5 || (firstDecimal == 5 && (moreAfterFirst || whole % 2 == 1));
    const long magnitude = whole + (roundUp ? 1 : 0);
    const long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace lumivorne
