#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Pavo::Internal {

// What the printer-setup dialog ("Printer Properties") chose for one
// printer, for the print run it then starts: the sheet's orientation, the
// paper, the margins that bound the printable area, and the printer's own
// options. A setup left as it is made asks for nothing: the printer prints
// as it is set up.
struct PrinterSetup {
    enum class Orientation { Portrait, Landscape };

    // A paper by its name and size, twips, width and height as the paper
    // stands upright (width not above height).
    struct Paper {
        QString name;
        double width = 0;
        double height = 0;
        bool operator==(const Paper&) const = default;
    };

    // Twips from each edge of the sheet as it is turned.
    struct Margins {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    // Nothing: the printer's own orientation.
    std::optional<Orientation> orientation;
    // Nothing: the printer's own paper.
    std::optional<Paper> paper;
    // Nothing: the printer's own margins for the paper.
    std::optional<Margins> margins;
    // The printer's own options as name and value (CUPS job options such
    // as "number-up" "2"), in the order chosen.
    std::vector<std::pair<QString, QString>> options;

    bool operator==(const PrinterSetup&) const = default;
};

} // namespace Pavo::Internal
