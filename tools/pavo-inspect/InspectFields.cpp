/*
 * Builds the fields that describe a record and writes them in two forms, as a JSON object and as
 * indented text. Both writers walk the same tree and test in the same order: first undecodable,
 * then group, then plain value. Only the text form cuts padding and escapes control characters
 * itself.
 */
#include "InspectFields.h"

#include "../../control/recording/NumberField.h"
#include "../../control/recording/Windows1252.h"

#include <QJsonArray>
#include <QStringList>

#include <array>
#include <charconv>
#include <string>

namespace Pavo::Internal::inspect {

Field number(const QString& name, double value)
{
    return Field{name, QJsonValue(value), {}, {}, false};
}

// Goes through decimal text because a direct cast would keep the float's binary error. If the text
// does not read back as a number, the plain cast is used.
double shortestDouble(float value)
{
    const std::string shortest = numberText(value);
    bool ok = false;
    const double read = QString::fromStdString(shortest).toDouble(&ok);
    return ok ? read : static_cast<double>(value);
}

Field floatNumber(const QString& name, float value)
{
    return number(name, shortestDouble(value));
}

Field boolean(const QString& name, bool value)
{
    return Field{name, QJsonValue(value), {}, {}, false};
}

Field text(const QString& name, std::string_view windows1252, bool padded)
{
    return Field{name, QJsonValue(fromWindows1252(windows1252)), {}, {}, padded};
}

Field group(const QString& name, Fields parts)
{
    // The value must be Undefined, since isGroup() tests for it; a default QJsonValue is Null and
    // would pass for a plain value.
    return Field{name, QJsonValue(QJsonValue::Undefined), std::move(parts), {}, false};
}

Field undecodable(const QString& name, const QString& why)
{
    // The value is Undefined as in a group, so `why` must not be empty: it is all that tells the
    // two apart.
    return Field{name, QJsonValue(QJsonValue::Undefined), {}, why, false};
}

QJsonObject toJson(const Fields& fields)
{
    // QJsonObject sorts its keys, so the record's order is lost here, and a repeated name replaces
    // the earlier value.
    QJsonObject object;
    for (const Field& f : fields) {
        if (!f.undecodable.isEmpty())
            object.insert(f.name, QJsonObject{{QStringLiteral("undecodable"), f.undecodable}});
        else if (f.isGroup())
            object.insert(f.name, toJson(f.parts));
        else
            object.insert(f.name, f.value);
    }
    return object;
}

namespace {

QString quoted(QString s, bool cutPadding)
{
    // Only spaces at the end go; a text of nothing but spaces becomes "".
    if (cutPadding) {
        qsizetype end = s.size();
        while (end > 0 && s.at(end - 1) == QLatin1Char(' '))
            --end;
        s.truncate(end);
    }
    QString out = QStringLiteral("\"");
    for (const QChar c : std::as_const(s)) {
        const char16_t u = c.unicode();
        // Escaping the backslash keeps a literal \x1b in the data, written \\x1b, distinct from a
        // real escape byte, written \x1b.
        if (u == u'"' || u == u'\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            out += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString shown(const QJsonValue& v, bool cutPadding)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // The shortest text that reads back to the same value, as the record
        // fields write numbers ("1000", "0.5", "1e+30").
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v.toDouble());
        // to_chars writes no terminating zero, so the length comes from result.ptr.
        return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    }
    case QJsonValue::String:
        return quoted(v.toString(), cutPadding);
    case QJsonValue::Array: {
        QStringList items;
        // The elements inherit the flag, which is how a padded list gets each of its texts cut.
        for (const QJsonValue& item : v.toArray())
            items << shown(item, cutPadding);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default:
        return QStringLiteral("null");
    }
}

} // namespace

void writeText(QTextStream& out, const Fields& fields, int indent)
{
    const QString margin(indent, QLatin1Char(' '));
    for (const Field& f : fields) {
        out << margin << f.name << ':';
        if (!f.undecodable.isEmpty()) {
            out << " undecodable (" << f.undecodable << ")\n";
        } else if (f.isGroup()) {
            out << '\n';
            writeText(out, f.parts, indent + 2);
        } else {
            out << ' ' << shown(f.value, f.padded) << '\n';
        }
    }
}

} // namespace Pavo::Internal::inspect
