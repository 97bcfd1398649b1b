/*
 * One helper formats the magnitude, and the money and whole-number functions add the minus and
 * their own rule for zero; formatPlain works alone, without grouping.
 */
#include "NumberFormats.h"

#include <cmath>

namespace {

QString grouped(double magnitude, int decimals)
{
    // Rounding comes before the split, so a carry reaches the whole part: 1.999 with 2 decimals
    // becomes 200 units, then 2 and 00.
    const double scale = std::pow(10.0, decimals);
    const auto units = static_cast<long long>(std::round(magnitude * scale));
    const long long whole = units / static_cast<long long>(scale);
    QString digits = QString::number(whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    if (decimals > 0) {
        const long long fraction = units % static_cast<long long>(scale);
        digits += QLatin1Char('.') + QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
    }
    return digits;
}

QString sign(double value)
{
    return value < 0 ? QStringLiteral("-") : QString();
}

} // namespace

QString formatMoney(double value)
{
    const QString text = grouped(std::fabs(value), 2);
    // A value such as -0.004 rounds to 0.00 and must not show a minus.
    return text == QLatin1String("0.00") ? text : sign(value) + text;
}

QString formatWhole(double value)
{
    if (std::round(std::fabs(value)) == 0)
        return {};
    return sign(value) + grouped(std::fabs(value), 0);
}

QString formatPlain(double value)
{
    const auto whole = static_cast<long long>(std::round(value));
    return whole == 0 ? QString() : QString::number(whole);
}
