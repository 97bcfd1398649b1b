#pragma once

// The number formats of the samples' reports, with a point for decimals and
// commas between thousands whatever the locale; halves round away from zero.

#include <QString>

// "#,##0.00": 1234.5 as "1,234.50", 0 as "0.00".
QString formatMoney(double value);
// "#,###": 1500000 as "1,500,000", 0 as nothing.
QString formatWhole(double value);
// "##" and "####": a whole number without grouping, 0 as nothing.
QString formatPlain(double value);
