/*
 * Turns a definitions record into named fields that toJson and writeText can show, with numeric
 * arrays going through one template and the texts decoded from Windows-1252.
 */
#include "DefinitionsFields.h"

#include "../../control/recording/Windows1252.h"

#include <QJsonArray>

namespace Pavo::Internal::inspect {

namespace {

template <typename Number, std::size_t N>
Field list(const QString& name, const std::array<Number, N>& values)
{
    QJsonArray array;
    // The cast selects QJsonValue's double constructor whatever the element type is.
    for (const Number v : values)
        array.append(static_cast<double>(v));
    return Field{name, QJsonValue(array), {}, {}, false};
}

} // namespace

Fields definitionsFields(const DefinitionsRecord& r)
{
    // The list is marked padded below, so writeText cuts the trailing spaces of each element while
    // toJson keeps them.
    QJsonArray spareTexts;
    for (const std::string& t : r.spareTexts)
        spareTexts.append(fromWindows1252(t));
    return {
        list(QStringLiteral("ZoomOptionValues"), r.zoomOptionValues),
        list(QStringLiteral("SpareIntegers"), r.spareIntegers),
        Field{QStringLiteral("SpareTexts"), QJsonValue(spareTexts), {}, {}, true},
        list(QStringLiteral("PartColours"), r.partColours),
        list(QStringLiteral("MarginValues"), r.marginValues),
        text(QStringLiteral("SpareText"), r.spareText, true),
    };
}

} // namespace Pavo::Internal::inspect
