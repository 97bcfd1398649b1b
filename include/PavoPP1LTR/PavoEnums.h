/*
 * Defines the numeric vocabulary that hosts pass to the control's members. Each enumeration is
 * fixed to `int16_t`, so a variable can hold any 16-bit number, named here or not, and receiving
 * code has to cope with values outside the list. The `Q_ENUM_NS` after each one records its names
 * in the namespace's meta-object for lookup at run time. Because the enumerations are unscoped,
 * all enumerators share one namespace and two with the same name would not compile.
 */
#pragma once

#include <PavoPP1LTR/pavopp1ltr_export.h>

#include <QObject>

#include <cstdint>

// The public enumerations of the control, with the member names and values
// hosts use. Unscoped, so that a host writes A2_JumpToNextLine as it stands.
namespace Pavo {
// Declares the meta-object that the `Q_ENUM_NS` lines fill, exported so that code linking to the
// library can resolve it.
Q_NAMESPACE_EXPORT(PAVOPP1LTR_EXPORT)

enum AlignType : int16_t { A0_AlignNone = 0, A1_AlignRight = 1, A2_AlignCenter = 2, A3_AlignLeft = 3 };
Q_ENUM_NS(AlignType)

enum AlignPicHorizontalType : int16_t {
    // Numbered like AlignType but a distinct type: A1_AlignRight does not convert to it
    // implicitly.
    A0_AlignPicHorizontalNone = 0,
    A1_AlignPicHorizontalRight = 1,
    A2_AlignPicHorizontalCenter = 2,
    A3_AlignPicHorizontalLeft = 3,
};
Q_ENUM_NS(AlignPicHorizontalType)

enum AlignPicVerticalType : int16_t {
    A0_AlignPicVerticalNone = 0,
    A1_AlignPicVerticalTop = 1,
    A2_AlignPicVerticalCenter = 2,
    A3_AlignPicVerticalBottom = 3,
};
Q_ENUM_NS(AlignPicVerticalType)

enum WhereToPrintChars : int16_t {
    K0_StartAndEndPointAsDefined = 0,
    K1_FromLeftmarginToRightmargin = 1,
    K2_StartAndEndPointAsStringOfLastRow = 2,
};
Q_ENUM_NS(WhereToPrintChars)

enum DirectionOfPrintCharsType : int16_t { PrintHorizontal = 0, PrintVertical = 1 };
Q_ENUM_NS(DirectionOfPrintCharsType)

enum KindOfHeaderType : int16_t { K0_KindOfText = 0, K1_KindOfPicture = 1 };
Q_ENUM_NS(KindOfHeaderType)

enum AfterPrintType : int16_t { A1_StayWhereYouAre = 1, A2_JumpToNextLine = 2 };
// No enumerator is 0. Unnamed values occur: fxPrintingChars writes 13 or 14 back through this
// type.
Q_ENUM_NS(AfterPrintType)

enum txtMessageType : int16_t {
    K0_Please_write_number_of_copies_1_or_higher = 0,
    K1_Is_the_number_of_copies_OK = 1,
    K2_Not_found_any_more = 2,
    K3_Printer_problem_Please_check_if_a_printer_is_connected_etc = 3,
};
Q_ENUM_NS(txtMessageType)

enum Captions_Of_Combo_Moreoptions : int16_t {
    // fxCaptionsOfComboChangeBackcolor also takes this type, with indexes up to 16, so 7 to 16
    // need a cast.
    C0_Caption_Of_More_Options = 0,
    C1_Caption_Of_Margins_Setup = 1,
    C2_Caption_Of_Zoom_Options = 2,
    C3_Caption_Of_Center_this_page = 3,
    C4_Caption_Of_Center_all_pages = 4,
    C5_Caption_Of_Move_left = 5,
    C6_Caption_Of_Move_right = 6,
};
Q_ENUM_NS(Captions_Of_Combo_Moreoptions)

enum Captions_Of_lblMargins : int16_t {
    C0_Caption_Of_fraMarginsSetup = 0,
    C1_Caption_Of_LeftMargin = 1,
    C2_Caption_Of_RightMargin = 2,
    C3_Caption_Of_TopMargin = 3,
    C4_Caption_Of_BottomMargin = 4,
};
Q_ENUM_NS(Captions_Of_lblMargins)

enum Caption_Of_ZoomOptions : int16_t {
    C0_Caption_Of_fraZoomOptions = 0,
    C1_Caption_Of_lblChangeZoom = 1,
    C2_Caption_Of_chkZoomCurrentx = 2,
    C3_Caption_Of_chkZoomHeight = 3,
    C4_Caption_Of_chkZoomWidth = 4,
};
Q_ENUM_NS(Caption_Of_ZoomOptions)

enum Footer1Number : int16_t {
    // Numbering starts at 1 because slot 0 is a spare that never prints.
    N1_RightFooterOfPagenumberLine = 1,
    N2_LeftFooterOfPagenumberLine = 2,
    N3_RightFooterOfSecondLine = 3,
    N4_LeftFooterOfSecondLine = 4,
};
Q_ENUM_NS(Footer1Number)

enum Proporional_CurrentY : int16_t { P0_Ignore = 0, P1_Proporional_To_currentYofPageNumber = 1 };
Q_ENUM_NS(Proporional_CurrentY)

enum ZoomType : int16_t {
    // Step n means 20 + 10 * n percent: step 8 gives 20 + 80 = 100.
    Z00_20percent = 0,
    Z01_30percent = 1,
    Z02_40percent = 2,
    Z03_50percent = 3,
    Z04_60percent = 4,
    Z05_70percent = 5,
    Z06_80percent = 6,
    Z07_90percent = 7,
    Z08_100percent = 8,
    Z09_110percent = 9,
    Z10_120percent = 10,
    Z11_130percent = 11,
    Z12_140percent = 12,
    Z13_150percent = 13,
    Z14_160percent = 14,
    Z15_170percent = 15,
    Z16_180percent = 16,
    Z17_190percent = 17,
    Z18_200percent = 18,
};
Q_ENUM_NS(ZoomType)

} // namespace Pavo

