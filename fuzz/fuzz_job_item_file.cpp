// Feeds arbitrary bytes to the page renderer as a job item file "pavo.rpt":
// the first byte picks the zoom step (its value modulo 19) and the three
// zoom options (its top bits), the rest are the records. Every page of the
// job is drawn onto a Qt image on the offscreen platform.
//
// Pictures load only from the fuzzer's own directory, where the seed picture
// "pavo-seed.png" stands: any other path fails as a missing file.

#include "FuzzerWorkDir.h"
#include "JobPageDrawing.h"

#include <QGuiApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Pavo::Internal::fuzz::startInWorkDir<QGuiApplication>("fuzz_job_item_file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned settings = data[0];
    const QByteArray items(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const Pavo::Internal::fuzz::PicturesInWorkDir pictures;
    Pavo::Internal::fuzz::drawJobPages(
        items, Pavo::Internal::fuzz::workDir().path(), static_cast<int>(settings % 19),
        Pavo::Internal::ZoomOptions{(settings & 0x80) != 0, (settings & 0x40) != 0, (settings & 0x20) != 0}, pictures);
    return 0;
}
