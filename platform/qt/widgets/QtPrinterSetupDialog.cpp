/*
 * Carries a printer setup onto a QPrinter and back, around Qt's page setup dialog. Showing the
 * dialog builds a device for the queue, puts the earlier setup on it, lets the user edit it and
 * reads the result from the same device. Setups hold twips and the device is given points, so
 * lengths are converted in both directions. An unknown queue, a cancelled dialog and an exception
 * all give nothing.
 */
#include "QtPrinterSetupDialog.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace Pavo::Internal {

namespace {

constexpr double kTwipsPerPoint = 20.0;
// Qt's CUPS print engine keeps the job options its dialogs chose under this
// key of its own, as a list of names and values (proven on Qt 6.4). A
// printer that keeps none reads as no options.
const auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

void applyPrinterSetup(QPrinter& device, const PrinterSetup& setup)
{
    // A part the setup leaves out keeps the device's own value. Margins come after paper and
    // orientation because Qt checks them against the sheet as it then is.
    if (setup.paper) {
        const QSizeF points = QSizeF(setup.paper->width, setup.paper->height) / kTwipsPerPoint;
        // The fuzzy match lets a size that is slightly off still be taken as a standard paper.
        // 11900 x 16840 twips become 595 x 842 points, which is A4.
        device.setPageSize(QPageSize(points, QPageSize::Point, setup.paper->name, QPageSize::FuzzyMatch));
    }
    if (setup.orientation)
        device.setPageOrientation(*setup.orientation == PrinterSetup::Orientation::Landscape ? QPageLayout::Landscape
                                                                                              : QPageLayout::Portrait);
    if (setup.margins) {
        const PrinterSetup::Margins& m = *setup.margins;
        device.setPageMargins(QMarginsF(m.left, m.top, m.right, m.bottom) / kTwipsPerPoint, QPageLayout::Point);
    }
    QStringList options;
    for (const auto& [name, value] : setup.options)
        options << name << value;
    // The property is set as one flat list, so number-up with value 2 becomes two neighbouring
    // entries. With no options it is not touched.
    if (!options.isEmpty())
        device.printEngine()->setProperty(kCupsOptionsKey, options);
}

PrinterSetup printerSetupOf(QPrinter& device)
{
    PrinterSetup setup;
    const QPageLayout layout = device.pageLayout();
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? PrinterSetup::Orientation::Landscape
                                                                       : PrinterSetup::Orientation::Portrait;
    const QSizeF points = layout.pageSize().size(QPageSize::Point);
    // The shorter side is stored as the width, since the orientation alone says how the sheet is
    // turned. A paper of 1224 x 792 points is stored as 15840 x 24480 twips.
    setup.paper = PrinterSetup::Paper{layout.pageSize().name(), std::min(points.width(), points.height()) * kTwipsPerPoint,
                                      std::max(points.width(), points.height()) * kTwipsPerPoint};
    const QMarginsF margins = layout.margins(QPageLayout::Point) * kTwipsPerPoint;
    setup.margins = PrinterSetup::Margins{margins.left(), margins.top(), margins.right(), margins.bottom()};
    const QStringList options = device.printEngine()->property(kCupsOptionsKey).toStringList();
    // One page per sheet is what a printer does unasked: only more pages
    // per sheet, and then their order, are asked for.
    bool onePerSheet = true;
    // This needs a pass of its own, because number-up-layout may stand before number-up in the
    // list. A last name without a value is ignored.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == QLatin1String("number-up"))
            onePerSheet = options[i + 1] == QLatin1String("1");
    }
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        const bool pagesPerSheet =
            options[i] == QLatin1String("number-up") || options[i] == QLatin1String("number-up-layout");
        if (pagesPerSheet && onePerSheet)
            continue;
        setup.options.emplace_back(options[i], options[i + 1]);
    }
    return setup;
}

std::optional<PrinterSetup> QtPrinterSetupDialog::show(const QString& printer, const std::optional<PrinterSetup>& earlier)
{
    try {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        if (info.isNull())
            return std::nullopt;
        QPrinter device(info, QPrinter::HighResolution);
        if (earlier)
            applyPrinterSetup(device, *earlier);
        // The dialog edits the device directly, so an accepted choice is read back from it and a
        // cancelled one goes away with it.
        QPageSetupDialog dialog(&device);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return printerSetupOf(device);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace Pavo::Internal
