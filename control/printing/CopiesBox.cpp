/*
 * Turns the free text of the copies box into a number of copies. checked may question the user and
 * replace the text, while fromText only computes; both read the text through leadingNumber, so
 * they agree on its value. fromText clamps by itself and stays in range even for text that was not
 * checked.
 */
#include "CopiesBox.h"

#include "PrintMessages.h"

#include "../../platform/MessageService.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Pavo::Internal::copies {

namespace {

const QString kOne = QStringLiteral("1");

} // namespace

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // A digit string too large for a double counts as 0, so callers never meet an infinity.
    return ok && std::isfinite(value) ? value : 0;
}

QString checked(const QString& text, MessageService& messages, const PrintMessages& texts)
{
    QString result = text;
    if (leadingNumber(result) < 1) {
        messages.beep();
        messages.show(texts.copiesBelowOne, MessageButtons::Ok, MessageIcon::None);
        result = kOne;
    }
    // Compares the unrounded number: 99 passes silently, 99.5 is asked about.
    if (leadingNumber(result) > kConfirmAbove) {
        messages.beep();
        if (messages.show(texts.copiesConfirm, MessageButtons::YesNo, MessageIcon::None) == MessageAnswer::No)
            return kOne;
        // Rounded as fromText rounds it: 32767.4 still fits, 32767.5 becomes 32768 and is capped.
        if (std::nearbyint(leadingNumber(result)) > kMaxCopies) {
            messages.show(QStringLiteral("At most %1 copies can be printed at once.").arg(kMaxCopies),
                          MessageButtons::Ok, MessageIcon::Exclamation);
            result = QString::number(kMaxCopies);
        }
    }
    return result;
}

int16_t fromText(const QString& text)
{
    const double rounded = std::nearbyint(leadingNumber(text));
    return static_cast<int16_t>(std::clamp(rounded, 1.0, static_cast<double>(kMaxCopies)));
}

} // namespace Pavo::Internal::copies
