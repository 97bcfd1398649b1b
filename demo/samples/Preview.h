#pragma once

// The control's members that the samples use, each one call by name: what a
// late-bound host writes where an early-bound one would call the class.
// Positions and sizes are twips, font sizes points, colours 0x00BBGGRR.

#include <QString>

#include <cstdint>

class LateBoundControl;

// After a text: stay on the line, or move to the next one.
enum class After : int16_t { Stay = 1, NextLine = 2 };

constexpr int32_t rgb(int red, int green, int blue)
{
    return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

inline constexpr int32_t kBlack = rgb(0, 0, 0);
inline constexpr int32_t kRed = rgb(255, 0, 0);
inline constexpr int32_t kGreen = rgb(0, 128, 0);
inline constexpr int32_t kBlue = rgb(0, 0, 255);
inline constexpr int32_t kNavy = rgb(0, 0, 128);
inline constexpr int32_t kMagenta = rgb(255, 0, 255);

// The character codes the samples print in rows (Windows-1252).
inline constexpr int16_t kHyphen = 45;
inline constexpr int16_t kEqualsSign = 61;
inline constexpr int16_t kEnDash = 150;
inline constexpr int16_t kMacron = 175;

class Preview {
public:
    explicit Preview(LateBoundControl& control) : control_(control) {}

    // Drawing state.
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setForeColor(int32_t colour);
    void setCurrentX(double x);
    void setCurrentY(double y);
    double currentY();
    double textWidth(const QString& text);
    double textHeight(const QString& text);

    // Job settings.
    void setHeader(bool on);
    void setZoom(int step);
    void centerPages(bool on);
    void setPrintFooter1(bool on);
    void dontConsiderNextForCenter();
    void proportionalToPageNumberLine();
    bool afterPage();
    double pageNumberLineY();
    double topMargin();
    double leftMargin();
    double scaleWidth();
    double scaleHeight();

    // Text.
    void printText(const QString& text, After after);
    void jumpToNextLine();
    void centerIT(const QString& text, After after);
    void specialCenter(double startX, double endX, const QString& text, After after, double startY, double endY = 0);
    // A row of one character from startX to endX, staying on the line.
    void printCharacterRow(double startX, double endX, int16_t code);

    // Shapes and pictures.
    void printLine(double x1, double y1, double x2, double y2, int32_t colour, int drawWidth, int align = 0);
    void printBox(double x1, double y1, double x2, double y2, int32_t fillColour, int drawWidth, int fillStyle,
                  int align, const QString& text);
    void printCircle(double x, double y, int32_t fillColour, int drawWidth, int fillStyle, double radius, int align,
                     int32_t colour, const QString& text, double aspect);
    void printPicture(const QString& file, int alignHorizontal, int alignVertical);

    // Pages, headers, footers.
    void checkMin2();
    void printPage();
    void printLastPage();
    void printHeader();
    void printingLineAbovePageNumber(const QString& character);
    void footer(int slot, const QString& text, const QString& fontName, double size, bool bold, int32_t colour);
    void headerText(int line, const QString& text);
    void headerFontName(int line, const QString& name);
    void headerFontSize(int line, double points);
    void headerBold(int line, bool on);
    void headerUnderline(int line, bool on);
    void headerColour(int line, int32_t colour);
    void headerAlign(int line, int align);
    void headerX(int line, double x);
    void headerLinesAfter(int line, int lines);

    // Saved print files.
    void savePrint(const QString& file);
    void readPrint(const QString& file);

private:
    LateBoundControl& control_;
};
