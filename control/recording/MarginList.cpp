/*
 * Turns margins in centimetres into list positions, and positions into display texts or twips.
 */
#include "MarginList.h"

#include <QLocale>

#include <cmath>

namespace Pavo::Internal {

QStringList MarginList::entries()
{
    QStringList list;
    list.reserve(kEntries);
    const QLocale locale;
    double value = 0.0;
    for (int i = 0; i < kEntries; ++i) {
        list.append(locale.toString(value, 'f', 2));
        value += kStepCm;
    }
    return list;
}

int MarginList::positionOf(double cm)
{
    // The cast alone would lose a step when the quotient falls just below a whole number.
    return static_cast<int>(std::nearbyint(cm / kStepCm));
}

float MarginList::twipsAt(int position)
{
    // Position 200 is 2 cm, so 1134 twips.
    return static_cast<float>(position * kStepCm * kTwipsPerCm);
}

} // namespace Pavo::Internal
