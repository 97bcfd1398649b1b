// A program that embeds the print-preview control, records a small report
// into it and shows its preview. With a file name it writes the window there
// as a PNG and quits instead.
#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PavoPP1LTR preview;
    preview.StartPavoPrintPreview(); // the job files go to the current directory
    preview.setFontName("Arial");
    preview.setFontSize(16);
    preview.centerIT("Monthly sales", Pavo::A2_JumpToNextLine);
    preview.setFontSize(11);
    for (int day = 1; day <= 60; ++day) {
        preview.LeftIT(QString("Day %1").arg(day), Pavo::A1_StayWhereYouAre);
        preview.RightIT(QString::number(day * 37.5, 'f', 2), Pavo::A2_JumpToNextLine);
        preview.checkMin1(); // a new page when this one is full
    }
    preview.printLastPage(); // ends the job and shows its first page
    preview.show();
    if (argc > 1)
        QTimer::singleShot(0, [&] { app.exit(preview.grab().save(argv[1]) ? 0 : 1); });
    return app.exec();
}
