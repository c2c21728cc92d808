// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/speed_value.h"

#include <gtest/gtest.h>

namespace lumivorne {
namespace {

constexpr std::nullopt_t kRefused = std::nullopt;

// What the speed editor's Accept makes of a text, for a locale writing "1,234.5" and one writing
// "1.234,5".
struct Case {
    const char16_t* text;
    std::optional<int> decimalPoint;
    std::optional<int> decimalComma;
};

const Case kCases[] = {
    {u"800", 800, 800},
    {u"  12\t", 12, 12},  // blanks around the number
    {u"+7", 7, 7},
    {u"-250", -250, -250},
    {u"0", 0, 0},
    {u"-0", 0, 0},
    {u"0042", 42, 42},
    // Halves go to the even neighbour; anything past a half goes up.
    {u"12.5", 12, kRefused},
    {u"12,5", kRefused, 12},
    {u"13.5", 14, kRefused},
    {u"13,5", kRefused, 14},
    {u"-0.5", 0, kRefused},
    {u"-0,5", kRefused, 0},
    {u"-1.5", -2, kRefused},
    {u"12.4999", 12, kRefused},
    {u"12.5000000000000000001", 13, kRefused},
    {u"5.", 5, kRefused},
    {u".5", 0, kRefused},
    {u",6", kRefused, 1},
    // The range of a 16-bit value, before and after rounding.
    {u"32767", 32767, 32767},
    {u"-32768", -32768, -32768},
    {u"32768", kRefused, kRefused},
    {u"-32769", kRefused, kRefused},
    {u"32767.4", 32767, kRefused},
    {u"32767,5", kRefused, kRefused},
    {u"32767.5", kRefused, kRefused},
    {u"-32768.5", -32768, kRefused},
    {u"-32768,6", kRefused, kRefused},
    {u"-32768.6", kRefused, kRefused},
    {u"123456789012345678901234567890", kRefused, kRefused},
    // Not a plain number.
    {u"", kRefused, kRefused},
    {u"   ", kRefused, kRefused},
    {u"abc", kRefused, kRefused},
    {u"12a", kRefused, kRefused},
    {u"-", kRefused, kRefused},
    {u"+", kRefused, kRefused},
    {u".", kRefused, kRefused},
    {u",", kRefused, kRefused},
    {u"--5", kRefused, kRefused},
    {u"- 5", kRefused, kRefused},
    {u"1 000", kRefused, kRefused},
    {u"1,000", kRefused, 1},  // grouping is refused: a comma means a decimal part or nothing
    {u"1.000", 1, kRefused},
    {u"1e3", kRefused, kRefused},
    {u"1E3", kRefused, kRefused},
    {u"inf", kRefused, kRefused},
    {u"nan", kRefused, kRefused},
    {u"0x10", kRefused, kRefused},
    {u"\uFF11\uFF12", kRefused, kRefused},  // full-width digits
    {u"$5", kRefused, kRefused},
};

TEST(SpeedValue, ReadsPlainNumbersInTheLocalesWayAndRefusesEverythingElse) {
    const QLocale pointLocale(QLocale::English, QLocale::UnitedStates);
    const QLocale commaLocale(QLocale::German, QLocale::Germany);
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseSpeedValue(text, pointLocale), c.decimalPoint) << "en_US: \"" << text.toStdString() << '"';
        EXPECT_EQ(ParseSpeedValue(text, commaLocale), c.decimalComma) << "de_DE: \"" << text.toStdString() << '"';
    }
}

}  // namespace
}  // namespace lumivorne
