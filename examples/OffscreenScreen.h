#pragma once

// The screen an example draws on without a display: Qt's offscreen
// platform, given a screen of `size` pixels at 96 DPI; at pixel ratio N the
// screen has N times as many pixels each way at N x 96 DPI, which Qt takes
// as ratio N. With a display nothing changes. Call before the application
// is made; `scratch` holds the screen's description while the program runs.

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <optional>

inline void useOffscreenScreen(QSize size, int pixelRatio, const QTemporaryDir& scratch)
{
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!(platform.startsWith("offscreen") || (platform.isEmpty() && noDisplay)))
        return;
    const QString config = scratch.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                              "\"height\": %2, \"logicalDpi\": %3, \"logicalBaseDpi\": 96}]}")
                   .arg(size.width() * pixelRatio)
                   .arg(size.height() * pixelRatio)
                   .arg(96 * pixelRatio)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

// "WIDTHxHEIGHT" in pixels, each 1 to 16384; nothing for anything else.
inline std::optional<QSize> pixelSizeOf(const char* text)
{
    int width = 0;
    int height = 0;
    char rest = 0;
    if (std::sscanf(text, "%dx%d%c", &width, &height, &rest) != 2 || width < 1 || height < 1 || width > 16384 ||
        height > 16384)
        return std::nullopt;
    return QSize(width, height);
}
