/*
 * Tells whether the machine counts as connected and hands links to the desktop. Each connected()
 * call fetches the process-wide Qt backend, then maps its reachability at that moment to yes or
 * no.
 */
#include "QtSystemShell.h"

#include <QDesktopServices>
#include <QNetworkInformation>

namespace Pavo::Internal {

namespace {

// The backend, loaded the first time it is asked for; null when none loads.
QNetworkInformation* networkInformation()
{
    // instance() is null until a backend has loaded, so after a failed load the next call tries
    // again.
    if (QNetworkInformation* loaded = QNetworkInformation::instance())
        return loaded;
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
#else
    QNetworkInformation::load(QNetworkInformation::Feature::Reachability);
#endif
    return QNetworkInformation::instance();
}

bool countsAsConnected(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return false;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        return true;
    }
    // Reached only by a value outside the enumerators; with no default label, the compiler can
    // warn when an enumerator is not handled.
    return true;
}

} // namespace

bool QtSystemShell::connected() const
{
    const QNetworkInformation* information = networkInformation();
    return !information || countsAsConnected(information->reachability());
}

bool QtSystemShell::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace Pavo::Internal
