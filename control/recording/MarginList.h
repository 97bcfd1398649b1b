#pragma once

#include <QString>
#include <QStringList>

namespace Pavo::Internal {

// A margin is chosen from the 401 values 0.00, 0.01, ..., 4.00 cm. Position i
// stands for i x 0.01 cm, that is i x 0.01 x 567 twips.
class MarginList {
public:
    static constexpr int kEntries = 401;
    static constexpr double kStepCm = 0.01;
    static constexpr double kTwipsPerCm = 567.0;
    static constexpr double kMaxCm = 4.0;

    // The entries as the margins dialog shows them: two decimals in the
    // user's number format.
    static QStringList entries();
    // The position of a margin in cm, rounded to nearest, ties to even.
    static int positionOf(double cm);
    static float twipsAt(int position);
    static double cmAt(int position) { return position * kStepCm; }
    static bool isValidCm(double cm) { return cm >= 0.0 && cm <= kMaxCm; }
};

} // namespace Pavo::Internal
