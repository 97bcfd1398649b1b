#include "LateBoundControl.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QWidget>

#include <QHash>

#include <bit>
#include <vector>

namespace {

// Integer parameters passed by reference whose type Qt cannot name (a
// fixed-width typedef, an enumeration of the control that is never passed by
// value) are handed eight bytes holding the value: on a little-endian
// machine an integer of any width up to eight bytes reads it from there.
static_assert(std::endian::native == std::endian::little);

// One argument converted for the call, alive until it returns.
struct PassedArgument {
    QVariant value;
    qint64 integer = 0;
    bool asInteger = false;

    void* data() { return asInteger ? static_cast<void*>(&integer) : value.data(); }
};

// The type a parameter is handed as: the declared one, or for one passed by
// reference the type it refers to.
QMetaType parameterType(const QMetaMethod& method, int index)
{
    const QMetaType declared = method.parameterMetaType(index);
    if (declared.isValid())
        return declared;
    QByteArray name = method.parameterTypeName(index);
    if (name.endsWith('&'))
        name.chop(1);
    static const QHash<QByteArray, QByteArray> kFixedWidth{
        {"int8_t", "signed char"}, {"int16_t", "short"}, {"int32_t", "int"}, {"int64_t", "qlonglong"},
        {"uint8_t", "uchar"},      {"uint16_t", "ushort"}, {"uint32_t", "uint"}, {"uint64_t", "qulonglong"}};
    return QMetaType::fromName(kFixedWidth.value(name, name));
}

bool prepare(PassedArgument& argument, const QVariant& given, const QMetaType& type)
{
    argument.value = given;
    if (type.isValid())
        return argument.value.convert(type);
    bool isNumber = false;
    argument.integer = given.toLongLong(&isNumber);
    argument.asInteger = isNumber;
    return isNumber;
}

} // namespace

LateBoundControl::LateBoundControl(QWidget& control, ErrorSink errors) : control_(control), errors_(std::move(errors))
{
}

QVariant LateBoundControl::call(const char* member, const QVariantList& arguments)
{
    const QMetaObject* meta = control_.metaObject();
    const QByteArray name(member);
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != arguments.size() ||
            method.methodType() == QMetaMethod::Signal)
            continue;
        std::vector<PassedArgument> passed(static_cast<std::size_t>(arguments.size()));
        // The raw meta-call: slot 0 the result, then one pointer per argument
        // (QMetaMethod::invoke takes at most ten, printCircle has fourteen).
        std::vector<void*> pointers(passed.size() + 1, nullptr);
        for (qsizetype a = 0; a < arguments.size(); ++a) {
            PassedArgument& argument = passed[static_cast<std::size_t>(a)];
            if (!prepare(argument, arguments[a], parameterType(method, static_cast<int>(a)))) {
                errors_(QString::fromLatin1(member), 0,
                        QStringLiteral("argument %1 cannot be passed as %2")
                            .arg(a + 1)
                            .arg(QString::fromLatin1(method.parameterTypeName(static_cast<int>(a)))));
                return {};
            }
            pointers[static_cast<std::size_t>(a) + 1] = argument.data();
        }
        QVariant result;
        if (method.returnMetaType().isValid() && method.returnMetaType().id() != QMetaType::Void) {
            result = QVariant(method.returnMetaType());
            pointers[0] = result.data();
        }
        QMetaObject::metacall(&control_, QMetaObject::InvokeMetaMethod, method.methodIndex(), pointers.data());
        reportLastError(member);
        return result;
    }
    errors_(QString::fromLatin1(member), 0,
            QStringLiteral("the control has no member %1 with %2 parameters").arg(QString::fromLatin1(member)).arg(
                arguments.size()));
    return {};
}

void LateBoundControl::set(const char* property, const QVariant& value)
{
    if (control_.metaObject()->indexOfProperty(property) < 0) {
        errors_(QString::fromLatin1(property), 0,
                QStringLiteral("the control has no property %1").arg(QString::fromLatin1(property)));
        return;
    }
    if (!control_.setProperty(property, value)) {
        errors_(QString::fromLatin1(property), 0,
                QStringLiteral("the value cannot be given to the property %1").arg(QString::fromLatin1(property)));
        return;
    }
    reportLastError(property);
}

QVariant LateBoundControl::get(const char* property)
{
    if (control_.metaObject()->indexOfProperty(property) < 0) {
        errors_(QString::fromLatin1(property), 0,
                QStringLiteral("the control has no property %1").arg(QString::fromLatin1(property)));
        return {};
    }
    const QVariant value = control_.property(property);
    reportLastError(property);
    return value;
}

void LateBoundControl::reportLastError(const char* member)
{
    const int number = control_.property("lastErrorNumber").toInt();
    if (number != 0)
        errors_(QString::fromLatin1(member), number, control_.property("lastErrorDescription").toString());
}
