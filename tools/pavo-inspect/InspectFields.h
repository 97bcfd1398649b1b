#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTextStream>

#include <string_view>
#include <vector>

namespace Pavo::Internal::inspect {

// One named value of a record, in the order the file holds it. A field is
// either a value (number, text, boolean or list), a group of named parts, or
// a packed value that could not be decoded.
struct Field {
    QString name;
    QJsonValue value;
    std::vector<Field> parts;   // the named parts of a group; `value` is then undefined
    QString undecodable;        // why the value could not be read, when it could not
    bool padded = false;        // a fixed-width text: the text output cuts its trailing spaces

    bool isGroup() const { return value.isUndefined() && undecodable.isEmpty(); }
};
using Fields = std::vector<Field>;

// Field makers. Floats are given as their shortest decimal text, so that
// 0.1f reads 0.1 and not 0.10000000149011612.
Field number(const QString& name, double value);
Field floatNumber(const QString& name, float value);
Field boolean(const QString& name, bool value);
// Windows-1252 bytes, shown as Unicode.
Field text(const QString& name, std::string_view windows1252, bool padded = false);
Field group(const QString& name, Fields parts);
Field undecodable(const QString& name, const QString& why);

// The value of a float as its shortest decimal text read back as a double.
double shortestDouble(float value);

// {"name": value, ...}; an undecodable field becomes {"undecodable": why}.
QJsonObject toJson(const Fields& fields);

// "name: value" lines, groups indented below their name. Texts are quoted,
// and control characters are written as \xNN so that nothing in a file can
// drive the terminal.
void writeText(QTextStream& out, const Fields& fields, int indent);

} // namespace Pavo::Internal::inspect
