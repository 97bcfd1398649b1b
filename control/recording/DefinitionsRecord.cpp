#include "DefinitionsRecord.h"

#include "LittleEndian.h"

#include <cassert>

namespace Pavo::Internal {

namespace {

// The colours a new definitions file gives the preview's parts, by element.
constexpr std::array<std::pair<std::size_t, int32_t>, 16> kCreatedColours{{
    {0, 13237495},  // background of the control and preview
    {1, 2850265},   // toolbar buttons 0 to 7
    {2, 5087142},
    {3, 14252933},
    {4, 9332220},
    {5, 9332220},
    {6, 14252933},
    {7, 7073209},
    {8, 11136427},
    {9, 3124859},   // printer frame and its labels
    {15, 14737632}, // zoom list background and text
    {16, 16711680},
    {17, 14737632}, // more-options list background and text
    {18, 16711680},
    {19, 14737632}, // page list background and text
    {20, 16711680},
}};

} // namespace

DefinitionsRecord DefinitionsRecord::created(const std::array<float, 4>& defaultMarginsCm)
{
    DefinitionsRecord r;
    // Current X, width and height all follow the zoom: the preview then
    // magnifies the page. A file that holds other values keeps them.
    r.zoomOptionValues[0] = 1;
    r.zoomOptionValues[1] = 1;
    r.zoomOptionValues[2] = 1;
    for (auto& text : r.spareTexts)
        text = std::string(kSpareTextLength, ' ');
    r.spareText = std::string(kLastSpareTextLength, ' ');
    for (const auto& [element, colour] : kCreatedColours)
        r.partColours[element] = colour;
    for (std::size_t i = 0; i < defaultMarginsCm.size(); ++i)
        r.marginValues[i] = defaultMarginsCm[i];
    return r;
}

DefinitionsRecord::Bytes DefinitionsRecord::encode() const
{
    Bytes bytes{};
    LittleEndianWriter out(bytes.data());
    for (const int16_t v : zoomOptionValues)
        out.put(v);
    for (const int16_t v : spareIntegers)
        out.put(v);
    for (const auto& text : spareTexts)
        out.putText(text, kSpareTextLength);
    for (const int32_t v : partColours)
        out.put(v);
    for (const double v : marginValues)
        out.put(v);
    out.putText(spareText, kLastSpareTextLength);
    assert(out.position() == kFileSize);
    return bytes;
}

DefinitionsRecord DefinitionsRecord::decode(const Bytes& bytes)
{
    LittleEndianReader in(bytes.data());
    DefinitionsRecord r;
    for (auto& v : r.zoomOptionValues)
        v = in.get<int16_t>();
    for (auto& v : r.spareIntegers)
        v = in.get<int16_t>();
    for (auto& text : r.spareTexts)
        text = in.getText(kSpareTextLength);
    for (auto& v : r.partColours)
        v = in.get<int32_t>();
    for (auto& v : r.marginValues)
        v = in.get<double>();
    r.spareText = in.getText(kLastSpareTextLength);
    assert(in.position() == kFileSize);
    return r;
}

} // namespace Pavo::Internal
