// A small host of the control: it records a short report into the job files
// of the directory it is given (default: the current one). Only the public
// interface is used, as any host would.

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QApplication>
#include <QDir>

#include <cstdio>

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

        preview.setFontName(QStringLiteral("Arial"));
        preview.setFontSize(16);
        preview.setFontBold(true);
        preview.setCurrentX(preview.gtLeftMargin());
        preview.printText(QStringLiteral("Balance sheet"), Pavo::A2_JumpToNextLine);

        preview.setFontSize(10);
        preview.setFontBold(false);
        const struct {
            const char* account;
            const char* amount;
        } lines[] = {{"Cash at bank", "12,400.00"}, {"Receivables", "3,150.25"}, {"Inventory", "8,020.00"}};
        for (const auto& line : lines) {
            preview.setCurrentX(preview.gtLeftMargin());
            preview.printText(QString::fromUtf8(line.account), Pavo::A1_StayWhereYouAre);
            preview.setCurrentX(6000);
            preview.printText(QString::fromUtf8(line.amount), Pavo::A2_JumpToNextLine);
        }
        preview.JumpToNextLine();
        preview.setForeColor(0x00008000);
        preview.setCurrentX(preview.gtLeftMargin());
        preview.printText(QStringLiteral("Total 23,570.25"), Pavo::A2_JumpToNextLine);

        std::printf("Recorded a report into %s/pavo.rpt\n", qPrintable(QDir::currentPath()));
    } catch (const PavoError& e) {
        std::fprintf(stderr, "example-host: error %d: %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
