#include "LateBoundControl.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QWidget>

#include <array>

namespace {

// The type a parameter is handed as: the declared one, without a reference.
QMetaType parameterType(const QMetaMethod& method, int index)
{
    const QMetaType declared = method.parameterMetaType(index);
    if (declared.isValid())
        return declared;
    QByteArray name = method.parameterTypeName(index);
    if (name.endsWith('&'))
        name.chop(1);
    return QMetaType::fromName(name);
}

} // namespace

LateBoundControl::LateBoundControl(QWidget& control, ErrorSink errors) : control_(control), errors_(std::move(errors))
{
}

QVariant LateBoundControl::call(const char* member, const QVariantList& arguments)
{
    constexpr int kMostArguments = 10; // what QMetaMethod::invoke takes
    const QMetaObject* meta = control_.metaObject();
    const QByteArray name(member);
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != arguments.size() ||
            method.methodType() == QMetaMethod::Signal)
            continue;
        if (arguments.size() > kMostArguments)
            break;
        // Converted copies of the arguments, alive for the call.
        std::array<QVariant, kMostArguments> values;
        std::array<QGenericArgument, kMostArguments> passed;
        const QList<QByteArray> typeNames = method.parameterTypes();
        for (int a = 0; a < arguments.size(); ++a) {
            const QMetaType type = parameterType(method, a);
            values[static_cast<std::size_t>(a)] = arguments[a];
            if (!type.isValid() || !values[static_cast<std::size_t>(a)].convert(type)) {
                errors_(QString::fromLatin1(member), 0,
                        QStringLiteral("argument %1 cannot be passed as %2").arg(a + 1).arg(
                            QString::fromLatin1(typeNames[a])));
                return {};
            }
            passed[static_cast<std::size_t>(a)] =
                QGenericArgument(typeNames[a].constData(), values[static_cast<std::size_t>(a)].constData());
        }
        QVariant result;
        QGenericReturnArgument returned;
        if (method.returnMetaType().isValid() && method.returnMetaType().id() != QMetaType::Void) {
            result = QVariant(method.returnMetaType());
            returned = QGenericReturnArgument(method.typeName(), result.data());
        }
        const bool invoked = method.invoke(&control_, Qt::DirectConnection, returned, passed[0], passed[1],
                                           passed[2], passed[3], passed[4], passed[5], passed[6], passed[7],
                                           passed[8], passed[9]);
        if (!invoked) {
            errors_(QString::fromLatin1(member), 0, QStringLiteral("the control refused the call"));
            return {};
        }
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
