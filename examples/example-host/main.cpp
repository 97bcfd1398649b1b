// A small host of the control: it records a two-page report into the job
// files of the directory it is given (default: the current one), using the
// public interface only, as any host would.

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// A small logo for the report, drawn here so the example needs no data file.
QString writeLogo()
{
    QImage logo(96, 48, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 160));
    QPainter p(&logo);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("PAVO"));
    p.end();
    const QString path = QDir::current().filePath(QStringLiteral("logo.png"));
    logo.save(path);
    return path;
}

void heading(PavoPP1LTR& preview)
{
    preview.fxNameHeader(1, QStringLiteral("Example Trading Ltd."));
    preview.fxFontsizeHeader(1, 14);
    preview.fxFontBoldHeader(1, true);
    preview.fxAlignHeader(1, Pavo::A2_AlignCenter);
    preview.fxNameHeader(2, QStringLiteral("Balance sheet at 31 December 2026"));
    preview.fxFontsizeHeader(2, 11);
    preview.fxAlignHeader(2, Pavo::A2_AlignCenter);
    preview.fxEnterAfterHeader(2, 2);
    preview.setHeader(true);
}

void ledgerLine(PavoPP1LTR& preview, const QString& account, const QString& amount)
{
    preview.setCurrentX(preview.gtLeftMargin());
    preview.printText(account, Pavo::A1_StayWhereYouAre);
    preview.RightIT(amount, Pavo::A2_JumpToNextLine);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Example host"));
    if (argc > 1 && !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "example-host: cannot enter %s\n", argv[1]);
        return 2;
    }

    try {
        PavoPP1LTR preview;
        preview.StartPavoPrintPreview();
        preview.fxMargins(2, 2, 1.5f, 3.5f);
        heading(preview);
        preview.setTfPrintFooter1(true);
        preview.Footer1Right(Pavo::N1_RightFooterOfPagenumberLine, QStringLiteral("Printed with PavoPP1LTR"),
                             QStringLiteral("Arial"), 8, false, true, false, 0x00808080);
        preview.PrintingLineAbovePagenumber(QStringLiteral("_"));

        preview.printPicture(writeLogo(), Pavo::A3_AlignPicHorizontalLeft, Pavo::A1_AlignPicVerticalTop);
        preview.PrintHeader();

        preview.setFontName(QStringLiteral("Arial"));
        preview.setFontSize(10);
        preview.setFontBold(false);
        const struct {
            const char* account;
            const char* amount;
        } assets[] = {{"Cash at bank", "12,400.00"}, {"Receivables", "3,150.25"}, {"Inventory", "8,020.00"}};
        for (const auto& line : assets)
            ledgerLine(preview, QString::fromUtf8(line.account), QString::fromUtf8(line.amount));

        const float ruleY = preview.CurrentY() + 60;
        preview.printLine(preview.gtLeftMargin(), ruleY, preview.ScaleWidth() - preview.gtRightMargin(), ruleY, 0, 13,
                          0, 1, Pavo::A0_AlignNone);
        preview.JumpToNextLine();
        preview.setFontBold(true);
        preview.setForeColor(0x00008000);
        ledgerLine(preview, QStringLiteral("Total assets"), QStringLiteral("23,570.25"));
        preview.setForeColor(0);
        preview.setFontBold(false);

        preview.JumpToNextLine();
        const float boxTop = preview.CurrentY();
        preview.printBox(0, boxTop, 5000, boxTop + 900, 0x00F0E0D0, 0, 13, 1, 0, Pavo::A2_AlignCenter,
                         QStringLiteral("Audited"));
        preview.printCircle(preview.gtLeftMargin() + 500, boxTop + 450, 0x0000C0FF, 0, 13, 2, 0, 400,
                            Pavo::A0_AlignNone, 0x000080FF);
        preview.setCurrentY(boxTop + 1100);

        preview.printPage();
        preview.PrintHeader();
        preview.centerIT(QStringLiteral("Notes to the balance sheet"), Pavo::A2_JumpToNextLine);
        preview.JumpToNextLine();
        for (int note = 1; note <= 5; ++note) {
            preview.LeftIT(QStringLiteral("%1. Note on the accounts of the year, item %1.").arg(note),
                           Pavo::A2_JumpToNextLine);
        }
        preview.printLastPage();

        std::printf("Recorded a report into %s/pavo.rpt\n", qPrintable(QDir::currentPath()));
    } catch (const PavoError& e) {
        std::fprintf(stderr, "example-host: error %d: %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
