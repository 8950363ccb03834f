// The value lists of the enumerated fields and of the six text fields that
// have one. Tray media tables share the entries of the automatic tray choice.
#include "settings/record/enum_tables.h"

#include "settings/localisation/text_rows.h"

namespace settings {
namespace {

constexpr EnumEntry kPageSizeEntries[] = {
    {text::L10N_OPT_PAGESIZE_A3, "A3", "A3"},
    {text::L10N_OPT_PAGESIZE_A4, "A4", "A4"},
    {text::L10N_OPT_PAGESIZE_A5, "A5", "A5"},
    {text::L10N_OPT_PAGESIZE_B4, "B4", "TNB4"},
    {text::L10N_OPT_PAGESIZE_B5, "B5", "TNB5"},
    {text::L10N_OPT_PAGESIZE_ISOB4, "ISOB4", "TNISOB4"},
    {text::L10N_OPT_PAGESIZE_ISOB5, "ISOB5", "TNISOB5"},
    {text::L10N_OPT_PAGESIZE_SRA3, "SRA3", "SRA3"},
    {text::L10N_OPT_PAGESIZE_SRA4, "SRA4", "SRA4"},
    {text::L10N_OPT_PAGESIZE_TABLOIDEXTRA, "TabloidExtra", "TNTabloidExtra"},
    {text::L10N_OPT_PAGESIZE_TABLOID, "Tabloid", "TNTabloid"},
    {text::L10N_OPT_PAGESIZE_9X11, "9x11", "9x11"},
    {text::L10N_OPT_PAGESIZE_LEGAL, "Legal", "Legal"},
    {text::L10N_OPT_PAGESIZE_8X13, "8x13", "8x13"},
    {text::L10N_OPT_PAGESIZE_FANFOLDGERMANLEGAL, "FanFoldGermanLegal", "TNFanFoldGermanLegal"},
    {text::L10N_OPT_PAGESIZE_825X13, "825x13", "8.25x13"},
    {text::L10N_OPT_PAGESIZE_8125X1325, "8125x1325", "8.125x13.25"},
    {text::L10N_OPT_PAGESIZE_LETTER, "Letter", "Letter"},
    {text::L10N_OPT_PAGESIZE_STATEMENT, "Statement", "TNStatement"},
    {text::L10N_OPT_PAGESIZE_POSTCARD, "Postcard", "TNPostcard"},
    {text::L10N_OPT_PAGESIZE_TNA3W, "TNA3W", "TNA3W"},
    {text::L10N_OPT_PAGESIZE_TNA4W, "TNA4W", "TNA4W"},
    {text::L10N_OPT_PAGESIZE_TNA5W, "TNA5W", "TNA5W"},
    {text::L10N_OPT_PAGESIZE_TNB4W, "TNB4W", "TNB4W"},
    {text::L10N_OPT_PAGESIZE_TNB5W, "TNB5W", "TNB5W"},
    {text::L10N_OPT_PAGESIZE_TNISOB4W, "TNISOB4W", "TNISOB4W"},
    {text::L10N_OPT_PAGESIZE_TNISOB5W, "TNISOB5W", "TNISOB5W"},
    {text::L10N_OPT_PAGESIZE_TNTABLOIDEXTRAW, "TNTabloidExtraW", "TNTabloidExtraW"},
    {text::L10N_OPT_PAGESIZE_TNTABLOIDW, "TNTabloidW", "TNTabloidW"},
    {text::L10N_OPT_PAGESIZE_TNLETTERW, "TNLetterW", "TNLetterW"},
    {text::L10N_OPT_PAGESIZE_TNSTATEMENTW, "TNStatementW", "TNStatementW"},
    {text::L10N_OPT_PAGESIZE_TNA4TAB1, "TNA4Tab1", "TNA4Tab1"},
    {text::L10N_OPT_PAGESIZE_TNA4TAB2, "TNA4Tab2", "TNA4Tab2"},
    {text::L10N_OPT_PAGESIZE_TNLETTERTAB, "TNLetterTab", "TNLetterTab"},
    {text::L10N_OPT_PAGESIZE_8K, "8K", "8K"},
    {text::L10N_OPT_PAGESIZE_16K, "16K", "16K"},
};
constexpr EnumEntry kPageSizeTypeEntries[] = {
    {kNoText, "NotFromEngine", nullptr},
    {kNoText, "FromEngine", nullptr},
    {kNoText, "BuiltInCustomSize", nullptr},
};
constexpr EnumEntry kOrientationEntries[] = {
    {text::L10N_OPT_ORIENTATION_PORT, "Port", nullptr},
    {text::L10N_OPT_ORIENTATION_LAND, "Land", nullptr},
};
constexpr EnumEntry kInputSlotEntries[] = {
    {text::L10N_OPT_INPUTSLOT_AUTO, "Auto", nullptr},
    {text::L10N_OPT_INPUTSLOT_TRAY1, "Tray1", "Tray1"},
    {text::L10N_OPT_INPUTSLOT_TRAY2, "Tray2", "Tray2"},
    {text::L10N_OPT_INPUTSLOT_TRAY3, "Tray3", "Tray3"},
    {text::L10N_OPT_INPUTSLOT_TRAY4, "Tray4", "Tray4"},
    {text::L10N_OPT_INPUTSLOT_TRAY5, "Tray5", "Tray5"},
    {text::L10N_OPT_INPUTSLOT_TRAY6, "Tray6", "Tray6"},
    {text::L10N_OPT_INPUTSLOT_TRAY7, "Tray7", "Tray7"},
    {text::L10N_OPT_INPUTSLOT_TRAY8, "Tray8", "Tray8"},
    {text::L10N_OPT_INPUTSLOT_TRAY9, "Tray9", "Tray9"},
    {text::L10N_OPT_INPUTSLOT_TRAY10, "Tray10", "Tray10"},
    {text::L10N_OPT_INPUTSLOT_TRAY11, "Tray11", "Tray11"},
    {text::L10N_OPT_INPUTSLOT_ROLLFEEDER, "RollFeeder", "RollFeeder"},
};
constexpr EnumEntry kInputSlotPaperNameEntries[] = {{text::L10N_OPT_INPUTSLOTPAPERNAME_NONE, "None", ""}};
constexpr EnumEntry kLayoutEntries[] = {
    {text::L10N_OPT_LAYOUT_NONE, "None", "None"},
    {text::L10N_OPT_LAYOUT_ADHBINDING, "AdhBinding", "AdhBinding"},
    {text::L10N_OPT_LAYOUT_BOOKLET, "Booklet", "Booklet"},
    {text::L10N_OPT_LAYOUT_2IN1, "2in1", "2in1"},
    {text::L10N_OPT_LAYOUT_2IN1REVERSE, "2in1Reverse", "2in1Reverse"},
    {text::L10N_OPT_LAYOUT_2REPEAT, "2Repeat", "2Repeat"},
    {text::L10N_OPT_LAYOUT_2REPEATREVERSELEFT, "2RepeatReverseLeft", "2RepeatReverseLeft"},
    {text::L10N_OPT_LAYOUT_2REPEATREVERSERIGHT, "2RepeatReverseRight", "2RepeatReverseRight"},
    {text::L10N_OPT_LAYOUT_2REPEATREVERSETOP, "2RepeatReverseTop", "2RepeatReverseTop"},
    {text::L10N_OPT_LAYOUT_2REPEATREVERSEBOTTOM, "2RepeatReverseBottom", "2RepeatReverseBottom"},
};
constexpr EnumEntry kDuplexEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kBindingEntries[] = {
    {text::L10N_OPT_BINDING_LEFTBINDING, "Left", "LeftBinding"},
    {text::L10N_OPT_BINDING_RIGHTBINDING, "Right", "RightBinding"},
    {text::L10N_OPT_BINDING_TOPBINDING, "Top", "TopBinding"},
};
constexpr EnumEntry kNUpCountEntries[] = {
    {text::L10N_OPT_NUPCOUNT_1, "1", "None"},
    {text::L10N_OPT_NUPCOUNT_2, "2", "2Forward"},
    {text::L10N_OPT_NUPCOUNT_2REVERSE, "2Reverse", "2Reverse"},
    {text::L10N_OPT_NUPCOUNT_4, "4", "4Forward"},
    {text::L10N_OPT_NUPCOUNT_4REVERSE, "4Reverse", "4Reverse"},
    {text::L10N_OPT_NUPCOUNT_6, "6", "6Forward"},
    {text::L10N_OPT_NUPCOUNT_6REVERSE, "6Reverse", "6Reverse"},
    {text::L10N_OPT_NUPCOUNT_8, "8", "8Forward"},
    {text::L10N_OPT_NUPCOUNT_8REVERSE, "8Reverse", "8Reverse"},
    {text::L10N_OPT_NUPCOUNT_9, "9", "9Forward"},
    {text::L10N_OPT_NUPCOUNT_9REVERSE, "9Reverse", "9Reverse"},
    {text::L10N_OPT_NUPCOUNT_16, "16", "16Forward"},
    {text::L10N_OPT_NUPCOUNT_16REVERSE, "16Reverse", "16Reverse"},
};
constexpr EnumEntry kTargetPaperSizeEntries[] = {
    {text::L10N_OPT_TARGETPAPERSIZE_NONE, "Auto", "None"},
    {text::L10N_OPT_TARGETPAPERSIZE_A3, "A3", "A3"},
    {text::L10N_OPT_TARGETPAPERSIZE_A4, "A4", "A4"},
    {text::L10N_OPT_TARGETPAPERSIZE_A5, "A5", "A5"},
    {text::L10N_OPT_TARGETPAPERSIZE_B4, "B4", "TNB4"},
    {text::L10N_OPT_TARGETPAPERSIZE_B5, "B5", "TNB5"},
    {text::L10N_OPT_TARGETPAPERSIZE_ISOB4, "ISOB4", "TNISOB4"},
    {text::L10N_OPT_TARGETPAPERSIZE_ISOB5, "ISOB5", "TNISOB5"},
    {text::L10N_OPT_TARGETPAPERSIZE_SRA3, "SRA3", "SRA3"},
    {text::L10N_OPT_TARGETPAPERSIZE_SRA4, "SRA4", "SRA4"},
    {text::L10N_OPT_TARGETPAPERSIZE_TABLOIDEXTRA, "TabloidExtra", "TNTabloidExtra"},
    {text::L10N_OPT_TARGETPAPERSIZE_TABLOID, "Tabloid", "TNTabloid"},
    {text::L10N_OPT_TARGETPAPERSIZE_9X11, "9x11", "9x11"},
    {text::L10N_OPT_TARGETPAPERSIZE_LEGAL, "Legal", "Legal"},
    {text::L10N_OPT_TARGETPAPERSIZE_8X13, "8x13", "8x13"},
    {text::L10N_OPT_TARGETPAPERSIZE_FANFOLDGERMANLEGAL, "FanFoldGermanLegal", "TNFanFoldGermanLegal"},
    {text::L10N_OPT_TARGETPAPERSIZE_825X13, "825x13", "8.25x13"},
    {text::L10N_OPT_TARGETPAPERSIZE_8125X1325, "8125x1325", "8.125x13.25"},
    {text::L10N_OPT_TARGETPAPERSIZE_LETTER, "Letter", "Letter"},
    {text::L10N_OPT_TARGETPAPERSIZE_STATEMENT, "Statement", "TNStatement"},
    {text::L10N_OPT_TARGETPAPERSIZE_POSTCARD, "Postcard", "TNPostcard"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNA3W, "TNA3W", "TNA3W"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNA4W, "TNA4W", "TNA4W"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNA5W, "TNA5W", "TNA5W"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNB4W, "TNB4W", "TNB4W"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNB5W, "TNB5W", "TNB5W"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNISOB4W, "TNISOB4W", "TNISOB4W"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNISOB5W, "TNISOB5W", "TNISOB5W"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNTABLOIDEXTRAW, "TNTabloidExtraW", "TNTabloidExtraW"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNTABLOIDW, "TNTabloidW", "TNTabloidW"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNLETTERW, "TNLetterW", "TNLetterW"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNSTATEMENTW, "TNStatementW", "TNStatementW"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNA4TAB1, "TNA4Tab1", "TNA4Tab1"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNA4TAB2, "TNA4Tab2", "TNA4Tab2"},
    {text::L10N_OPT_TARGETPAPERSIZE_TNLETTERTAB, "TNLetterTab", "TNLetterTab"},
    {text::L10N_OPT_TARGETPAPERSIZE_8K, "8K", "8K"},
    {text::L10N_OPT_TARGETPAPERSIZE_16K, "16K", "16K"},
};
constexpr EnumEntry kTargetPaperSizeTypeEntries[] = {
    {kNoText, "NotFromEngine", nullptr},
    {kNoText, "FromEngine", nullptr},
};
constexpr EnumEntry kScaleToFitEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kFullBleedEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kRotate180Entries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kBookletBlankInsertionEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kOutputBinEntries[] = {
    {text::L10N_OPT_OUTPUTBIN_AUTO, "Auto", "Auto"},
    {text::L10N_OPT_OUTPUTBIN_STACKERAUTO, "StackerAuto", "StackerAuto"},
    {text::L10N_OPT_OUTPUTBIN_STACKER1MAIN, "Stacker1Main", "Stacker1Main"},
    {text::L10N_OPT_OUTPUTBIN_STACKER1SUB, "Stacker1Sub", "Stacker1Sub"},
    {text::L10N_OPT_OUTPUTBIN_STACKER2MAIN, "Stacker2Main", "Stacker2Main"},
    {text::L10N_OPT_OUTPUTBIN_STACKER2SUB, "Stacker2Sub", "Stacker2Sub"},
    {text::L10N_OPT_OUTPUTBIN_STACKER3MAIN, "Stacker3Main", "Stacker3Main"},
    {text::L10N_OPT_OUTPUTBIN_STACKER3SUB, "Stacker3Sub", "Stacker3Sub"},
    {text::L10N_OPT_OUTPUTBIN_MULTIFOLDMAIN, "MultiFoldMain", "MultiFoldMain"},
    {text::L10N_OPT_OUTPUTBIN_MULTIFOLDSUB, "MultiFoldSub", "MultiFoldSub"},
    {text::L10N_OPT_OUTPUTBIN_SADDLESUB, "SaddleSub", "SaddleSub"},
    {text::L10N_OPT_OUTPUTBIN_STAPLERMAIN, "StaplerMain", "StaplerMain"},
    {text::L10N_OPT_OUTPUTBIN_STAPLERSUB, "StaplerSub", "StaplerSub"},
    {text::L10N_OPT_OUTPUTBIN_BINDERSUB, "BinderSub", "BinderSub"},
    {text::L10N_OPT_OUTPUTBIN_THIRDPARTYFINISHER, "ThirdPartyFinisherTray", "ThirdPartyFinisher"},
};
constexpr EnumEntry kStapleEntries[] = {
    {text::L10N_OPT_STAPLE_NONE, "None", "None"},
    {text::L10N_OPT_STAPLE_1STAPLELEFT, "1StapleLeft", "1Staple(Left)"},
    {text::L10N_OPT_STAPLE_1STAPLERIGHT, "1StapleRight", "1Staple(Right)"},
    {text::L10N_OPT_STAPLE_1STAPLE, "1Staple", nullptr},
    {text::L10N_OPT_STAPLE_2STAPLEWIDE, "2StaplesWide", "2StapleWide"},
    {text::L10N_OPT_STAPLE_2STAPLENORMAL, "2StaplesNormal", "2StapleNormal"},
    {text::L10N_OPT_STAPLE_2STAPLENARROW, "2StaplesNarrow", "2StapleNarrow"},
};
constexpr EnumEntry kPunchEntries[] = {
    {text::L10N_OPT_PUNCH_NONE, "None", "None"},
    {text::L10N_OPT_PUNCH_2HOLES, "2Holes", "2holes"},
    {text::L10N_OPT_PUNCH_3HOLES, "3Holes", "3holes"},
    {text::L10N_OPT_PUNCH_4HOLES, "4Holes", "4holes"},
    {text::L10N_OPT_PUNCH_GBCSTREAMPUNCH, "GBCStreampunch", "GBCStreampunch"},
};
constexpr EnumEntry kRingBindingEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kPrintedSideFirstEntries[] = {
    {text::L10N_OPT_PRINTEDSIDEFIRST_INSIDE, "Inside", "Inside"},
    {text::L10N_OPT_PRINTEDSIDEFIRST_OUTSIDE, "Outside", "Outside"},
};
constexpr EnumEntry kPrintedSideLastEntries[] = {
    {text::L10N_OPT_PRINTEDSIDELAST_INSIDE, "Inside", "Inside"},
    {text::L10N_OPT_PRINTEDSIDELAST_OUTSIDE, "Outside", "Outside"},
};
constexpr EnumEntry kFeedDirEntries[] = {
    {kNoText, "Auto", nullptr},
    {kNoText, "LongEdge", nullptr},
    {kNoText, "ShortEdge", nullptr},
};
constexpr EnumEntry kFaceUpEntries[] = {
    {kNoText, "False", "FaceDown"},
    {kNoText, "True", "FaceUp"},
};
constexpr EnumEntry kNTo1Entries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kCollateEntries[] = {
    {text::L10N_OPT_COLLATE_SORT, "Sort", "Sort"},
    {text::L10N_OPT_COLLATE_GROUP, "Group", "Group"},
};
constexpr EnumEntry kDivideOutputEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kOffsetCopiesEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kOffsetPagesEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kPileEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kThirdPartyFinisherModeEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kFoldEntries[] = {
    {text::L10N_OPT_FOLD_NONE, "None", "None"},
    {text::L10N_OPT_FOLD_CENTERFOLD, "CenterFold", "CenterFold"},
    {text::L10N_OPT_FOLD_ZFOLD1, "ZFold1", "ZFold1"},
    {text::L10N_OPT_FOLD_ZFOLD2, "ZFold2", "ZFold2"},
    {text::L10N_OPT_FOLD_LETTERFOLD, "LetterFold", "LetterFold"},
    {text::L10N_OPT_FOLD_ZIGZAG, "ZigZag", "ZigZag"},
    {text::L10N_OPT_FOLD_DOUBLEPARALLEL, "DoubleParallel", "DoubleParallel"},
    {text::L10N_OPT_FOLD_GATEFOLD, "GateFold", "GateFold"},
    {text::L10N_OPT_FOLD_MULTILETTERFOLD, "MultiLetterFold", "MultiLetterFold"},
    {text::L10N_OPT_FOLD_MULTICENTERFOLD, "MultiCenterFold", "MultiCenterFold"},
};
constexpr EnumEntry kFoldDirectionEntries[] = {
    {text::L10N_OPT_FOLDDIRECTION_INSIDE, "Inside", "Inside"},
    {text::L10N_OPT_FOLDDIRECTION_OUTSIDE, "Outside", "Outside"},
};
constexpr EnumEntry kStitchEntries[] = {
    {text::L10N_OPT_STITCH_NONE, "None", "None"},
    {text::L10N_OPT_STITCH_2POSITIONS, "2Positions", "2Positions"},
    {text::L10N_OPT_STITCH_4POSITIONS, "4Positions", "4Positions"},
};
constexpr EnumEntry kTrimEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kSquareFoldEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kSquareFoldStrengthEntries[] = {
    {text::L10N_OPT_SQUAREFOLDSTRENGTH_WEAK2, "Weak2", "Weak2"},
    {text::L10N_OPT_SQUAREFOLDSTRENGTH_WEAK, "Weak", "Weak"},
    {text::L10N_OPT_SQUAREFOLDSTRENGTH_NORMAL, "Normal", "Normal"},
    {text::L10N_OPT_SQUAREFOLDSTRENGTH_STRONG, "Strong", "Strong"},
    {text::L10N_OPT_SQUAREFOLDSTRENGTH_STRONG2, "Strong2", "Strong2"},
};
constexpr EnumEntry kSlitEntries[] = {
    {text::L10N_OPT_SLIT_OFF, "Off", nullptr},
    {text::L10N_OPT_SLIT_ALL, "All", nullptr},
    {text::L10N_OPT_SLIT_FIRSTONLY, "FirstOnly", nullptr},
};
constexpr EnumEntry kCreaseEntries[] = {
    {text::L10N_OPT_CREASE_OFF, "Off", nullptr},
    {text::L10N_OPT_CREASE_1PIECE, "1Piece", nullptr},
    {text::L10N_OPT_CREASE_2PIECES, "2Pieces", nullptr},
    {text::L10N_OPT_CREASE_3PIECES, "3Pieces", nullptr},
    {text::L10N_OPT_CREASE_4PIECES, "4Pieces", nullptr},
};
constexpr EnumEntry kCreaseSideEntries[] = {
    {text::L10N_OPT_CREASESIDE_FRONT, "Front", nullptr},
    {text::L10N_OPT_CREASESIDE_BACK, "Back", nullptr},
};
constexpr EnumEntry kMediaTypeAutoEntries[] = {
    {text::L10N_OPT_MEDIATYPE_NOSET, "NoSet", "NoSet"},
    {text::L10N_OPT_MEDIATYPE_PLAIN, "Plain", "Plain"},
    {text::L10N_OPT_MEDIATYPE_COATED, "Coated", "Coated"},
    {text::L10N_OPT_MEDIATYPE_COATED2, "Coated2", "Coated2"},
    {text::L10N_OPT_MEDIATYPE_BOND, "Bond", "Bond"},
    {text::L10N_OPT_MEDIATYPE_BOOK, "Book", "Book"},
    {text::L10N_OPT_MEDIATYPE_ROUGH, "Rough", "Rough"},
    {text::L10N_OPT_MEDIATYPE_INTERLEAVED, "Interleaved", "Interleaved"},
    {text::L10N_OPT_MEDIATYPE_ENVELOPE, "Envelope", "Envelope"},
    {text::L10N_OPT_MEDIATYPE_EMBOSSED, "Embossed", "Embossed"},
};
constexpr EnumEntry kMediaWeightAutoEntries[] = {
    {text::L10N_OPT_MEDIAWEIGHT_NOSET_GM2, "NoSet", "NoSet"},
    {text::L10N_OPT_MEDIAWEIGHT_THIN2_GM2, "Thin2", "Thin2"},
    {text::L10N_OPT_MEDIAWEIGHT_THIN_GM2, "Thin", "Thin"},
    {text::L10N_OPT_MEDIAWEIGHT_NORMAL_GM2, "Normal", "Normal"},
    {text::L10N_OPT_MEDIAWEIGHT_THICK_GM2, "Thick", "Thick"},
    {text::L10N_OPT_MEDIAWEIGHT_THICK2_GM2, "Thick2", "Thick2"},
    {text::L10N_OPT_MEDIAWEIGHT_THICK3_GM2, "Thick3", "Thick3"},
    {text::L10N_OPT_MEDIAWEIGHT_THICK4_GM2, "Thick4", "Thick4"},
    {text::L10N_OPT_MEDIAWEIGHT_THICK5_GM2, "Thick5", "Thick5"},
    {text::L10N_OPT_MEDIAWEIGHT_THICK6_GM2, "Thick6", "Thick6"},
    {text::L10N_OPT_MEDIAWEIGHT_THICK7_GM2, "Thick7", "Thick7"},
};
constexpr EnumEntry kMediaColorAutoEntries[] = {
    {text::L10N_OPT_MEDIACOLOR_NOSET, "NoSet", "NoSet"},
    {text::L10N_OPT_MEDIACOLOR_WHITE, "White", "White"},
    {text::L10N_OPT_MEDIACOLOR_CLEAR, "Clear", "Clear"},
    {text::L10N_OPT_MEDIACOLOR_YELLOW, "Yellow", "Yellow"},
    {text::L10N_OPT_MEDIACOLOR_PINK, "Pink", "Pink"},
    {text::L10N_OPT_MEDIACOLOR_BLUE, "Blue", "Blue"},
    {text::L10N_OPT_MEDIACOLOR_GREEN, "Green", "Green"},
};
constexpr EnumEntry kMediaPrepunchedAutoEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kHeaderPageEntries[] = {
    {text::L10N_OPT_HEADERPAGE_OFF, "Off", nullptr},
    {text::L10N_OPT_HEADERPAGE_AUTO, "Auto", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY1, "Tray1", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY2, "Tray2", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY3, "Tray3", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY4, "Tray4", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY5, "Tray5", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY6, "Tray6", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY7, "Tray7", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY8, "Tray8", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY9, "Tray9", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY10, "Tray10", nullptr},
    {text::L10N_OPT_HEADERPAGE_TRAY11, "Tray11", nullptr},
    {text::L10N_OPT_HEADERPAGE_ROLLFEEDER, "RollFeeder", nullptr},
};
constexpr EnumEntry kPIFrontCoverTrayEntries[] = {
    {text::L10N_OPT_PIFRONTCOVERTRAY_NONE, "None", "None"},
    {text::L10N_OPT_PIFRONTCOVERTRAY_PITRAY1, "PITray1", "PITray1"},
    {text::L10N_OPT_PIFRONTCOVERTRAY_PITRAY2, "PITray2", "PITray2"},
    {text::L10N_OPT_PIFRONTCOVERTRAY_PFUTRAY1, "PFUTray1", "PFUTray1"},
    {text::L10N_OPT_PIFRONTCOVERTRAY_PFUTRAY2, "PFUTray2", "PFUTray2"},
    {text::L10N_OPT_PIFRONTCOVERTRAY_PFUTRAY3, "PFUTray3", "PFUTray3"},
};
constexpr EnumEntry kFrontCoverTrayEntries[] = {
    {text::L10N_OPT_FRONTCOVERTRAY_NONE, "None", "None"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY1, "Tray1", "Tray1"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY2, "Tray2", "Tray2"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY3, "Tray3", "Tray3"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY4, "Tray4", "Tray4"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY5, "Tray5", "Tray5"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY6, "Tray6", "Tray6"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY7, "Tray7", "Tray7"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY8, "Tray8", "Tray8"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY9, "Tray9", "Tray9"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY10, "Tray10", "Tray10"},
    {text::L10N_OPT_FRONTCOVERTRAY_TRAY11, "Tray11", "Tray11"},
    {text::L10N_OPT_FRONTCOVERTRAY_ROLLFEEDER, "RollFeeder", "RollFeeder"},
};
constexpr EnumEntry kFrontCoverPrintedEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kFrontCoverPaperNameEntries[] = {{text::L10N_OPT_FRONTCOVERPAPERNAME_NONE, "None", ""}};
constexpr EnumEntry kBackCoverTrayEntries[] = {
    {text::L10N_OPT_BACKCOVERTRAY_NONE, "None", "None"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY1, "Tray1", "Tray1"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY2, "Tray2", "Tray2"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY3, "Tray3", "Tray3"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY4, "Tray4", "Tray4"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY5, "Tray5", "Tray5"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY6, "Tray6", "Tray6"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY7, "Tray7", "Tray7"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY8, "Tray8", "Tray8"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY9, "Tray9", "Tray9"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY10, "Tray10", "Tray10"},
    {text::L10N_OPT_BACKCOVERTRAY_TRAY11, "Tray11", "Tray11"},
    {text::L10N_OPT_BACKCOVERTRAY_ROLLFEEDER, "RollFeeder", "RollFeeder"},
};
constexpr EnumEntry kBackCoverPrintedEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kBackCoverPaperNameEntries[] = {{text::L10N_OPT_BACKCOVERPAPERNAME_NONE, "None", ""}};
constexpr EnumEntry kPIBackCoverTrayEntries[] = {
    {text::L10N_OPT_PIBACKCOVERTRAY_NONE, "None", "None"},
    {text::L10N_OPT_PIBACKCOVERTRAY_PITRAY1, "PITray1", "PITray1"},
    {text::L10N_OPT_PIBACKCOVERTRAY_PITRAY2, "PITray2", "PITray2"},
    {text::L10N_OPT_PIBACKCOVERTRAY_PFUTRAY1, "PFUTray1", "PFUTray1"},
    {text::L10N_OPT_PIBACKCOVERTRAY_PFUTRAY2, "PFUTray2", "PFUTray2"},
    {text::L10N_OPT_PIBACKCOVERTRAY_PFUTRAY3, "PFUTray3", "PFUTray3"},
};
constexpr EnumEntry kPerfectBindModeEntries[] = {
    {text::L10N_OPT_PERFECTBINDMODE_NONE, "None", "None"},
    {text::L10N_OPT_PERFECTBINDMODE_BLANK, "Blank", "Blank"},
    {text::L10N_OPT_PERFECTBINDMODE_1IN1PORTRAIT, "1In1Portrait", "1in1P"},
    {text::L10N_OPT_PERFECTBINDMODE_1IN1LANDSCAPE, "1In1Landscape", "1in1L"},
    {text::L10N_OPT_PERFECTBINDMODE_2IN1, "2In1", "2in1"},
    {text::L10N_OPT_PERFECTBINDMODE_3IN1, "3In1", "3in1"},
};
constexpr EnumEntry kPerfectBindTrimEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kPerfectBindDuplexEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kPerfectBindTrayEntries[] = {
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY1, "Tray1", "Tray1"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY2, "Tray2", "Tray2"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY3, "Tray3", "Tray3"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY4, "Tray4", "Tray4"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY5, "Tray5", "Tray5"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY6, "Tray6", "Tray6"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY7, "Tray7", "Tray7"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY8, "Tray8", "Tray8"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY9, "Tray9", "Tray9"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY10, "Tray10", "Tray10"},
    {text::L10N_OPT_PERFECTBINDTRAY_TRAY11, "Tray11", "Tray11"},
    {text::L10N_OPT_PERFECTBINDTRAY_ROLLFEEDER, "RollFeeder", "RollFeeder"},
    {text::L10N_OPT_PERFECTBINDTRAY_PITRAY1, "PITray1", "PITray1"},
    {text::L10N_OPT_PERFECTBINDTRAY_PITRAY2, "PITray2", "PITray2"},
    {text::L10N_OPT_PERFECTBINDTRAY_PFUTRAY1, "PFUTray1", "PFUTray1"},
    {text::L10N_OPT_PERFECTBINDTRAY_PFUTRAY2, "PFUTray2", "PFUTray2"},
    {text::L10N_OPT_PERFECTBINDTRAY_PFUTRAY3, "PFUTray3", "PFUTray3"},
    {text::L10N_OPT_PERFECTBINDTRAY_PBTRAY, "PBTray", "PBTray"},
};
constexpr EnumEntry kPerfectBindPaperNameEntries[] = {{text::L10N_OPT_PERFECTBINDPAPERNAME_NONE, "None", ""}};
constexpr EnumEntry kPerfectBindSlitEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kPerfectBindCreaseEntries[] = {
    {text::L10N_OPT_PERFECTBINDCREASE_NONE, "None", "None"},
    {text::L10N_OPT_PERFECTBINDCREASE_SPINE, "Spine", "Spine"},
    {text::L10N_OPT_PERFECTBINDCREASE_GUTTER, "Gutter", "Gutter"},
    {text::L10N_OPT_PERFECTBINDCREASE_BOTH, "Both", "Both"},
};
constexpr EnumEntry kChapterModeEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kTabImageShiftEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kTab1TrayEntries[] = {
    {text::L10N_OPT_TAB1TRAY_TRAY1, "Tray1", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY2, "Tray2", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY3, "Tray3", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY4, "Tray4", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY5, "Tray5", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY6, "Tray6", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY7, "Tray7", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY8, "Tray8", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY9, "Tray9", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY10, "Tray10", nullptr},
    {text::L10N_OPT_TAB1TRAY_TRAY11, "Tray11", nullptr},
};
constexpr EnumEntry kTab2TrayEntries[] = {
    {text::L10N_OPT_TAB2TRAY_TRAY1, "Tray1", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY2, "Tray2", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY3, "Tray3", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY4, "Tray4", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY5, "Tray5", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY6, "Tray6", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY7, "Tray7", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY8, "Tray8", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY9, "Tray9", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY10, "Tray10", nullptr},
    {text::L10N_OPT_TAB2TRAY_TRAY11, "Tray11", nullptr},
};
constexpr EnumEntry kTab1PageSizeEntries[] = {
    {text::L10N_OPT_TAB1PAGESIZE_TNA4TAB1, "TNA4Tab1", nullptr},
    {text::L10N_OPT_TAB1PAGESIZE_TNA4TAB2, "TNA4Tab2", nullptr},
    {text::L10N_OPT_TAB1PAGESIZE_TNLETTERTAB, "TNLetterTab", nullptr},
};
constexpr EnumEntry kTab2PageSizeEntries[] = {
    {text::L10N_OPT_TAB2PAGESIZE_TNA4TAB1, "TNA4Tab1", nullptr},
    {text::L10N_OPT_TAB2PAGESIZE_TNA4TAB2, "TNA4Tab2", nullptr},
    {text::L10N_OPT_TAB2PAGESIZE_TNLETTERTAB, "TNLetterTab", nullptr},
};
constexpr EnumEntry kTab1FontBoldEntries[] = {
    {kNoText, "False", "Off"},
    {kNoText, "True", "On"},
};
constexpr EnumEntry kTab2FontBoldEntries[] = {
    {kNoText, "False", "Off"},
    {kNoText, "True", "On"},
};
constexpr EnumEntry kTab1FontItalicEntries[] = {
    {kNoText, "False", "Off"},
    {kNoText, "True", "On"},
};
constexpr EnumEntry kTab2FontItalicEntries[] = {
    {kNoText, "False", "Off"},
    {kNoText, "True", "On"},
};
constexpr EnumEntry kTab1OrientationEntries[] = {
    {text::L10N_OPT_TAB1ORIENTATION_NORMAL, "Normal", "Normal"},
    {text::L10N_OPT_TAB1ORIENTATION_FLIPPED, "Flipped", "Flipped"},
    {text::L10N_OPT_TAB1ORIENTATION_HORIZONTAL, "Horizontal", "Horizontal"},
    {text::L10N_OPT_TAB1ORIENTATION_VERTICAL, "Vertical", "Vertical"},
};
constexpr EnumEntry kTab2OrientationEntries[] = {
    {text::L10N_OPT_TAB2ORIENTATION_NORMAL, "Normal", "Normal"},
    {text::L10N_OPT_TAB2ORIENTATION_FLIPPED, "Flipped", "Flipped"},
    {text::L10N_OPT_TAB2ORIENTATION_HORIZONTAL, "Horizontal", "Horizontal"},
    {text::L10N_OPT_TAB2ORIENTATION_VERTICAL, "Vertical", "Vertical"},
};
constexpr EnumEntry kTab1PositionEntries[] = {
    {text::L10N_OPT_TAB1POSITION_TOP, "Top", "Top"},
    {text::L10N_OPT_TAB1POSITION_CENTER, "Center", "Center"},
    {text::L10N_OPT_TAB1POSITION_BOTTOM, "Bottom", "Bottom"},
};
constexpr EnumEntry kTab2PositionEntries[] = {
    {text::L10N_OPT_TAB2POSITION_TOP, "Top", "Top"},
    {text::L10N_OPT_TAB2POSITION_CENTER, "Center", "Center"},
    {text::L10N_OPT_TAB2POSITION_BOTTOM, "Bottom", "Bottom"},
};
constexpr EnumEntry kResolutionEntries[] = {
    {text::L10N_OPT_RESOLUTION_600DPI, "600dpi", "600dpi"},
    {text::L10N_OPT_RESOLUTION_1200DPI, "1200dpi", "1200dpi"},
};
constexpr EnumEntry kScreeningEntries[] = {
    {text::L10N_OPT_SCREENING_PHOTO, "Photo", nullptr},
    {text::L10N_OPT_SCREENING_TEXT, "Text", nullptr},
    {text::L10N_OPT_SCREENING_TEXTPHOTO, "TextPhoto", nullptr},
    {text::L10N_OPT_SCREENING_DOT, "Dot", nullptr},
};
constexpr EnumEntry kScreenDotEntries[] = {
    {text::L10N_OPT_SCREENDOT_SIMPLEDOT, "SimpleDot", "SimpleDot"},
    {text::L10N_OPT_SCREENDOT_INVERTEDSIMPLEDOT, "InvertedSimpleDot", "InvertedSimpleDot"},
    {text::L10N_OPT_SCREENDOT_DOUBLEDOT, "DoubleDot", "DoubleDot"},
    {text::L10N_OPT_SCREENDOT_INVERTEDDOUBLEDOT, "InvertedDoubleDot", "InvertedDoubleDot"},
    {text::L10N_OPT_SCREENDOT_COSINEDOT, "CosineDot", "CosineDot"},
    {text::L10N_OPT_SCREENDOT_DOUBLE, "Double", "Double"},
    {text::L10N_OPT_SCREENDOT_INVERTEDDOUBLE, "InvertedDouble", "InvertedDouble"},
    {text::L10N_OPT_SCREENDOT_LINE, "Line", "Line"},
    {text::L10N_OPT_SCREENDOT_LINEX, "LineX", "LineX"},
    {text::L10N_OPT_SCREENDOT_LINEY, "LineY", "LineY"},
    {text::L10N_OPT_SCREENDOT_ROUND, "Round", "Round"},
    {text::L10N_OPT_SCREENDOT_ELLIPSE, "Ellipse", "Ellipse"},
    {text::L10N_OPT_SCREENDOT_ELLIPSEA, "EllipseA", "EllipseA"},
    {text::L10N_OPT_SCREENDOT_INVERTEDELLIPSEA, "InvertedEllipseA", "InvertedEllipseA"},
    {text::L10N_OPT_SCREENDOT_ELLIPSEB, "EllipseB", "EllipseB"},
    {text::L10N_OPT_SCREENDOT_ELLIPSEC, "EllipseC", "EllipseC"},
    {text::L10N_OPT_SCREENDOT_INVERTEDELLIPSEC, "InvertedEllipseC", "InvertedEllipseC"},
    {text::L10N_OPT_SCREENDOT_SQUARE, "Square", "Square"},
    {text::L10N_OPT_SCREENDOT_CROSS, "Cross", "Cross"},
    {text::L10N_OPT_SCREENDOT_RHOMBOID, "Rhomboid", "Rhomboid"},
    {text::L10N_OPT_SCREENDOT_DIAMOND, "Diamond", "Diamond"},
};
constexpr EnumEntry kScreenFreqEntries[] = {
    {text::L10N_OPT_SCREENFREQ_40, "40", "40"},
    {text::L10N_OPT_SCREENFREQ_41, "41", "41"},
    {text::L10N_OPT_SCREENFREQ_43, "43", "43"},
    {text::L10N_OPT_SCREENFREQ_44, "44", "44"},
    {text::L10N_OPT_SCREENFREQ_46, "46", "46"},
    {text::L10N_OPT_SCREENFREQ_48, "48", "48"},
    {text::L10N_OPT_SCREENFREQ_50, "50", "50"},
    {text::L10N_OPT_SCREENFREQ_52, "52", "52"},
    {text::L10N_OPT_SCREENFREQ_55, "55", "55"},
    {text::L10N_OPT_SCREENFREQ_57, "57", "57"},
    {text::L10N_OPT_SCREENFREQ_60, "60", "60"},
    {text::L10N_OPT_SCREENFREQ_63, "63", "63"},
    {text::L10N_OPT_SCREENFREQ_67, "67", "67"},
    {text::L10N_OPT_SCREENFREQ_71, "71", "71"},
    {text::L10N_OPT_SCREENFREQ_75, "75", "75"},
    {text::L10N_OPT_SCREENFREQ_80, "80", "80"},
    {text::L10N_OPT_SCREENFREQ_86, "86", "86"},
    {text::L10N_OPT_SCREENFREQ_92, "92", "92"},
    {text::L10N_OPT_SCREENFREQ_100, "100", "100"},
    {text::L10N_OPT_SCREENFREQ_109, "109", "109"},
    {text::L10N_OPT_SCREENFREQ_120, "120", "120"},
    {text::L10N_OPT_SCREENFREQ_133, "133", "133"},
    {text::L10N_OPT_SCREENFREQ_150, "150", "150"},
    {text::L10N_OPT_SCREENFREQ_171, "171", "171"},
    {text::L10N_OPT_SCREENFREQ_200, "200", "200"},
    {text::L10N_OPT_SCREENFREQ_240, "240", "240"},
    {text::L10N_OPT_SCREENFREQ_300, "300", "300"},
};
constexpr EnumEntry kScreenAngleEntries[] = {
    {text::L10N_OPT_SCREENANGLE_0, "0", "0.0"},
    {text::L10N_OPT_SCREENANGLE_7, "7", "7.5"},
    {text::L10N_OPT_SCREENANGLE_15, "15", "15.0"},
    {text::L10N_OPT_SCREENANGLE_22, "22", "22.5"},
    {text::L10N_OPT_SCREENANGLE_30, "30", "30.0"},
    {text::L10N_OPT_SCREENANGLE_37, "37", "37.5"},
    {text::L10N_OPT_SCREENANGLE_45, "45", "45.0"},
    {text::L10N_OPT_SCREENANGLE_52, "52", "52.5"},
    {text::L10N_OPT_SCREENANGLE_60, "60", "60.0"},
    {text::L10N_OPT_SCREENANGLE_67, "67", "67.5"},
    {text::L10N_OPT_SCREENANGLE_75, "75", "75.0"},
    {text::L10N_OPT_SCREENANGLE_82, "82", "82.5"},
    {text::L10N_OPT_SCREENANGLE_90, "90", "90.0"},
    {text::L10N_OPT_SCREENANGLE_97, "97", "97.5"},
    {text::L10N_OPT_SCREENANGLE_105, "105", "105.0"},
    {text::L10N_OPT_SCREENANGLE_112, "112", "112.5"},
    {text::L10N_OPT_SCREENANGLE_120, "120", "120.0"},
    {text::L10N_OPT_SCREENANGLE_127, "127", "127.5"},
    {text::L10N_OPT_SCREENANGLE_135, "135", "135.0"},
    {text::L10N_OPT_SCREENANGLE_142, "142", "142.5"},
    {text::L10N_OPT_SCREENANGLE_150, "150", "150.0"},
    {text::L10N_OPT_SCREENANGLE_157, "157", "157.5"},
    {text::L10N_OPT_SCREENANGLE_165, "165", "165.0"},
    {text::L10N_OPT_SCREENANGLE_172, "172", "172.5"},
};
constexpr EnumEntry kToneCurveEntries[] = {{text::L10N_OPT_TONECURVE_OFF, "Off", "OFF"}};
constexpr EnumEntry kOtherScreeningEntries[] = {
    {kNoText, "Photo", nullptr},
    {kNoText, "Text", nullptr},
    {kNoText, "TextPhoto", nullptr},
    {kNoText, "Dot", nullptr},
};
constexpr EnumEntry kOtherScreenDotEntries[] = {
    {kNoText, "SimpleDot", nullptr},
    {kNoText, "InvertedSimpleDot", nullptr},
    {kNoText, "DoubleDot", nullptr},
    {kNoText, "InvertedDoubleDot", nullptr},
    {kNoText, "CosineDot", nullptr},
    {kNoText, "Double", nullptr},
    {kNoText, "InvertedDouble", nullptr},
    {kNoText, "Line", nullptr},
    {kNoText, "LineX", nullptr},
    {kNoText, "LineY", nullptr},
    {kNoText, "Round", nullptr},
    {kNoText, "Ellipse", nullptr},
    {kNoText, "EllipseA", nullptr},
    {kNoText, "InvertedEllipseA", nullptr},
    {kNoText, "EllipseB", nullptr},
    {kNoText, "EllipseC", nullptr},
    {kNoText, "InvertedEllipseC", nullptr},
    {kNoText, "Square", nullptr},
    {kNoText, "Cross", nullptr},
    {kNoText, "Rhomboid", nullptr},
    {kNoText, "Diamond", nullptr},
};
constexpr EnumEntry kOtherScreenFreqEntries[] = {
    {kNoText, "40", nullptr},
    {kNoText, "41", nullptr},
    {kNoText, "43", nullptr},
    {kNoText, "44", nullptr},
    {kNoText, "46", nullptr},
    {kNoText, "48", nullptr},
    {kNoText, "50", nullptr},
    {kNoText, "52", nullptr},
    {kNoText, "55", nullptr},
    {kNoText, "57", nullptr},
    {kNoText, "60", nullptr},
    {kNoText, "63", nullptr},
    {kNoText, "67", nullptr},
    {kNoText, "71", nullptr},
    {kNoText, "75", nullptr},
    {kNoText, "80", nullptr},
    {kNoText, "86", nullptr},
    {kNoText, "92", nullptr},
    {kNoText, "100", nullptr},
    {kNoText, "109", nullptr},
    {kNoText, "120", nullptr},
    {kNoText, "133", nullptr},
    {kNoText, "150", nullptr},
    {kNoText, "171", nullptr},
    {kNoText, "200", nullptr},
    {kNoText, "240", nullptr},
    {kNoText, "300", nullptr},
};
constexpr EnumEntry kOtherScreenAngleEntries[] = {
    {kNoText, "0", nullptr},
    {kNoText, "7", nullptr},
    {kNoText, "15", nullptr},
    {kNoText, "22", nullptr},
    {kNoText, "30", nullptr},
    {kNoText, "37", nullptr},
    {kNoText, "45", nullptr},
    {kNoText, "52", nullptr},
    {kNoText, "60", nullptr},
    {kNoText, "67", nullptr},
    {kNoText, "75", nullptr},
    {kNoText, "82", nullptr},
    {kNoText, "90", nullptr},
    {kNoText, "97", nullptr},
    {kNoText, "105", nullptr},
    {kNoText, "112", nullptr},
    {kNoText, "120", nullptr},
    {kNoText, "127", nullptr},
    {kNoText, "135", nullptr},
    {kNoText, "142", nullptr},
    {kNoText, "150", nullptr},
    {kNoText, "157", nullptr},
    {kNoText, "165", nullptr},
    {kNoText, "172", nullptr},
};
constexpr EnumEntry kOtherToneCurveEntries[] = {{kNoText, "Off", nullptr}};
constexpr EnumEntry kPrintQualityEntries[] = {
    {text::L10N_OPT_PRINTQUALITY_NORMAL, "Normal", "Normal"},
    {text::L10N_OPT_PRINTQUALITY_DRAFT, "Draft", "Draft"},
    {text::L10N_OPT_PRINTQUALITY_TONERSAVE, "TonerSave", "TonerSave"},
};
constexpr EnumEntry kImageDensityEntries[] = {
    {text::L10N_OPT_IMAGEDENSITY_LEVEL1, "Level1", "Level1"},
    {text::L10N_OPT_IMAGEDENSITY_LEVEL2, "Level2", "Level2"},
    {text::L10N_OPT_IMAGEDENSITY_LEVEL3, "Level3", "Level3"},
    {text::L10N_OPT_IMAGEDENSITY_LEVEL4, "Level4", "Level4"},
    {text::L10N_OPT_IMAGEDENSITY_LEVEL5, "Level5", "Level5"},
    {text::L10N_OPT_IMAGEDENSITY_NORMAL, "Normal", "Normal"},
    {text::L10N_OPT_IMAGEDENSITY_HEAVY, "Heavy", "Heavy"},
};
constexpr EnumEntry kSmoothingEntries[] = {
    {text::L10N_OPT_SMOOTHING_NONE, "None", "None"},
    {text::L10N_OPT_SMOOTHING_DARK, "Dark", "Dark"},
    {text::L10N_OPT_SMOOTHING_MEDIUM, "Medium", "Medium"},
    {text::L10N_OPT_SMOOTHING_LIGHT, "Light", "Light"},
};
constexpr EnumEntry kThinningEntries[] = {
    {text::L10N_OPT_THINNING_NONE, "None", "None"},
    {text::L10N_OPT_THINNING_LEVEL1, "Level1", "Level1"},
    {text::L10N_OPT_THINNING_LEVEL2, "Level2", "Level2"},
    {text::L10N_OPT_THINNING_LEVEL3, "Level3", "Level3"},
    {text::L10N_OPT_THINNING_LEVEL4, "Level4", "Level4"},
};
constexpr EnumEntry kThinObjectEntries[] = {
    {text::L10N_OPT_THINOBJECT_TEXT, "Text", "Text"},
    {text::L10N_OPT_THINOBJECT_ALL, "All", "All"},
};
constexpr EnumEntry kUseCieColorEntries[] = {
    {kNoText, "False", "False"},
    {kNoText, "True", "True"},
};
constexpr EnumEntry kFormPrintPatternEntries[] = {
    {text::L10N_OPT_FORMPRINTPATTERN_REPEATED, "Repeated", nullptr},
    {text::L10N_OPT_FORMPRINTPATTERN_ONCE, "Once", nullptr},
};
constexpr EnumEntry kImageShiftTypeEntries[] = {
    {text::L10N_OPT_IMAGESHIFTTYPE_OFF, "Off", "False"},
    {text::L10N_OPT_IMAGESHIFTTYPE_PRINTERSETTINGS, "PrinterSettings", "True"},
    {text::L10N_OPT_IMAGESHIFTTYPE_DRIVERSETTINGS, "DriverSettings", "False"},
};
constexpr EnumEntry kShiftFrontBackEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kPrintPositionEntries[] = {
    {text::L10N_OPT_PRINTPOSITION_LEFT, "Left", "Left"},
    {text::L10N_OPT_PRINTPOSITION_MIDDLE, "Middle", "Middle"},
    {text::L10N_OPT_PRINTPOSITION_RIGHT, "Right", "Right"},
};
constexpr EnumEntry kDateStampEntries[] = {
    {text::L10N_OPT_DATESTAMP_OFF, "Off", "None"},
    {text::L10N_OPT_DATESTAMP_ALL, "All", "All"},
    {text::L10N_OPT_DATESTAMP_FRONTONLY, "FrontOnly", "FrontOnly"},
};
constexpr EnumEntry kPageNumberingModeEntries[] = {
    {text::L10N_OPT_PAGENUMBERINGMODE_OFF, "Off", nullptr},
    {text::L10N_OPT_PAGENUMBERINGMODE_ALLPAGES, "AllPages", nullptr},
    {text::L10N_OPT_PAGENUMBERINGMODE_NOTFRONTCOVER, "NotFrontCover", nullptr},
    {text::L10N_OPT_PAGENUMBERINGMODE_NOTFRONTBACKCOVER, "NotFrontBackCover", nullptr},
};
constexpr EnumEntry kSetNumberingModeEntries[] = {
    {text::L10N_OPT_SETNUMBERINGMODE_OFF, "Off", nullptr},
    {text::L10N_OPT_SETNUMBERINGMODE_STAMPFORALLPAGES, "StampForAllPages", nullptr},
    {text::L10N_OPT_SETNUMBERINGMODE_STAMPFOR1STPAGE, "StampFor1stPage", nullptr},
    {text::L10N_OPT_SETNUMBERINGMODE_WATERMARKFORALLPAGES, "WatermarkForAllPages", nullptr},
};
constexpr EnumEntry kCopyProtectionEntries[] = {
    {kNoText, "False", "Off"},
    {kNoText, "True", "On"},
};
constexpr EnumEntry kBackPatternEntries[] = {
    {text::L10N_OPT_BACKPATTERN_PATTERN1, "Pattern1", "Pattern1"},
    {text::L10N_OPT_BACKPATTERN_PATTERN2, "Pattern2", "Pattern2"},
    {text::L10N_OPT_BACKPATTERN_PATTERN3, "Pattern3", "Pattern3"},
};
constexpr EnumEntry kPatternIndexEntries[] = {
    {text::L10N_OPT_PATTERNINDEX_PATTERN1, "Pattern1", "Pattern1"},
    {text::L10N_OPT_PATTERNINDEX_PATTERN2, "Pattern2", "Pattern2"},
    {text::L10N_OPT_PATTERNINDEX_PATTERN3, "Pattern3", "Pattern3"},
    {text::L10N_OPT_PATTERNINDEX_PATTERN4, "Pattern4", "Pattern4"},
};
constexpr EnumEntry kTandemEntries[] = {
    {kNoText, "False", "None"},
    {kNoText, "True", "On"},
};
constexpr EnumEntry kSendEMailEntries[] = {
    {text::L10N_OPT_SENDEMAIL_OFF, "Off", nullptr},
    {text::L10N_OPT_SENDEMAIL_ONERROR, "OnError", nullptr},
    {text::L10N_OPT_SENDEMAIL_ALWAYS, "Always", nullptr},
};
constexpr EnumEntry kWaitModeEntries[] = {
    {text::L10N_OPT_WAITMODE_NONE, "None", "None"},
    {text::L10N_OPT_WAITMODE_PROOFMODE, "ProofMode", "ProofMode"},
    {text::L10N_OPT_WAITMODE_PROOF1STSHEET, "ProofMode1st", "Proof1stSheet"},
    {text::L10N_OPT_WAITMODE_WAIT, "Wait", "Wait"},
    {text::L10N_OPT_WAITMODE_HOLDPRINT, "HoldPrint", "HoldPrint"},
    {text::L10N_OPT_WAITMODE_SECUREPRINT, "SecurePrint", "None"},
};
constexpr EnumEntry kOutputMethodEntries[] = {
    {text::L10N_OPT_OUTPUTMETHOD_PRINT, "Print", nullptr},
    {text::L10N_OPT_OUTPUTMETHOD_SAVEINUB, "SaveInUB", nullptr},
    {text::L10N_OPT_OUTPUTMETHOD_SAVEINUBANDP, "SaveInUBAndP", nullptr},
    {text::L10N_OPT_OUTPUTMETHOD_FORM, "Form", nullptr},
};
constexpr EnumEntry kUserAuthenticationEntries[] = {
    {text::L10N_OPT_USERAUTHENTICATION_OFF, "Off", nullptr},
    {text::L10N_OPT_USERAUTHENTICATION_MAINBODY, "MainBody", nullptr},
    {text::L10N_OPT_USERAUTHENTICATION_EXTERNALSERVER, "ExternalServer", nullptr},
    {text::L10N_OPT_USERAUTHENTICATION_RELAYSERVER, "RelayServer", nullptr},
};
constexpr EnumEntry kUserAuthenticationPublicEntries[] = {
    {kNoText, "False", nullptr},
    {kNoText, "True", nullptr},
};
constexpr EnumEntry kUserAuthenticationServerEntries[] = {
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER1, "Server1", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER2, "Server2", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER3, "Server3", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER4, "Server4", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER5, "Server5", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER6, "Server6", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER7, "Server7", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER8, "Server8", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER9, "Server9", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER10, "Server10", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER11, "Server11", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER12, "Server12", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER13, "Server13", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER14, "Server14", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER15, "Server15", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER16, "Server16", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER17, "Server17", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER18, "Server18", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER19, "Server19", nullptr},
    {text::L10N_OPT_USERAUTHENTICATIONSERVER_SERVER20, "Server20", nullptr},
};
constexpr EnumEntry kAccountTrackEntries[] = {
    {kNoText, "False", "Off"},
    {kNoText, "True", "On"},
};

}  // namespace

const EnumTable kPageSizeValues{"PageSize", text::L10N_LBL_PAGESIZE, 36, 1, kPageSizeEntries};
const EnumTable kPageSizeTypeValues{nullptr, kNoText, 3, 0, kPageSizeTypeEntries};
const EnumTable kOrientationValues{nullptr, text::L10N_LBL_ORIENTATION, 2, 0, kOrientationEntries};
const EnumTable kInputSlotValues{"InputSlot", text::L10N_LBL_INPUTSLOT, 13, 0, kInputSlotEntries};
const EnumTable kInputSlotPaperNameValues{nullptr, text::L10N_LBL_INPUTSLOTPAPERNAME, 1, 0, kInputSlotPaperNameEntries};
const EnumTable kLayoutValues{"TRLayout", text::L10N_LBL_LAYOUT, 10, 0, kLayoutEntries};
const EnumTable kDuplexValues{"TRDuplex", text::L10N_LBL_DUPLEX, 2, 1, kDuplexEntries};
const EnumTable kBindingValues{"TRBinding", text::L10N_LBL_BINDING, 3, 0, kBindingEntries};
const EnumTable kNUpCountValues{"TRNup", text::L10N_LBL_NUPCOUNT, 13, 0, kNUpCountEntries};
const EnumTable kTargetPaperSizeValues{"TRTargetPaperSize", text::L10N_LBL_TARGETPAPERSIZE, 37, 0, kTargetPaperSizeEntries};
const EnumTable kTargetPaperSizeTypeValues{nullptr, kNoText, 2, 0, kTargetPaperSizeTypeEntries};
const EnumTable kScaleToFitValues{"TRScaleToFit", text::L10N_LBL_SCALETOFIT, 2, 0, kScaleToFitEntries};
const EnumTable kFullBleedValues{"TRFullBleed", text::L10N_LBL_FULLBLEED, 2, 0, kFullBleedEntries};
const EnumTable kRotate180Values{"TRRotate180", text::L10N_LBL_ROTATE180, 2, 0, kRotate180Entries};
const EnumTable kBookletBlankInsertionValues{nullptr, text::L10N_LBL_BOOKLETBLANKINSERTION, 2, 0, kBookletBlankInsertionEntries};
const EnumTable kOutputBinValues{"OutputBin", text::L10N_LBL_OUTPUTBIN, 15, 0, kOutputBinEntries};
const EnumTable kStapleValues{"TRStaple", text::L10N_LBL_STAPLE, 7, 0, kStapleEntries};
const EnumTable kPunchValues{"TRPunch", text::L10N_LBL_PUNCH, 5, 0, kPunchEntries};
const EnumTable kRingBindingValues{"TRRingBindMode", text::L10N_LBL_RINGBINDING, 2, 0, kRingBindingEntries};
const EnumTable kPrintedSideFirstValues{"TRRingBindFrontFace", text::L10N_LBL_PRINTEDSIDEFIRST, 2, 1, kPrintedSideFirstEntries};
const EnumTable kPrintedSideLastValues{"TRRingBindBackFace", text::L10N_LBL_PRINTEDSIDELAST, 2, 0, kPrintedSideLastEntries};
const EnumTable kFeedDirValues{nullptr, kNoText, 3, 0, kFeedDirEntries};
const EnumTable kFaceUpValues{"TROutputOrder", text::L10N_LBL_FACEUP, 2, 0, kFaceUpEntries};
const EnumTable kNTo1Values{"TRNto1", text::L10N_LBL_NTO1, 2, 0, kNTo1Entries};
const EnumTable kCollateValues{"TRCollate", text::L10N_LBL_COLLATE, 2, 0, kCollateEntries};
const EnumTable kDivideOutputValues{nullptr, text::L10N_LBL_DIVIDEOUTPUT, 2, 0, kDivideOutputEntries};
const EnumTable kOffsetCopiesValues{nullptr, text::L10N_LBL_OFFSETCOPIES, 2, 0, kOffsetCopiesEntries};
const EnumTable kOffsetPagesValues{nullptr, text::L10N_LBL_OFFSETPAGES, 2, 0, kOffsetPagesEntries};
const EnumTable kPileValues{"TRPile", text::L10N_LBL_PILE, 2, 0, kPileEntries};
const EnumTable kThirdPartyFinisherModeValues{"TRThirdPartyFinisherMode", text::L10N_LBL_THIRDPARTYFINISHERMODE, 2, 0, kThirdPartyFinisherModeEntries};
const EnumTable kFoldValues{"TRFoldMode", text::L10N_LBL_FOLD, 10, 0, kFoldEntries};
const EnumTable kFoldDirectionValues{"TRFoldDirection", text::L10N_LBL_FOLDDIRECTION, 2, 0, kFoldDirectionEntries};
const EnumTable kStitchValues{"TRFoldStitch", text::L10N_LBL_STITCH, 3, 0, kStitchEntries};
const EnumTable kTrimValues{"TRFoldTrim", text::L10N_LBL_TRIM, 2, 0, kTrimEntries};
const EnumTable kSquareFoldValues{"TRSquareFold", text::L10N_LBL_SQUAREFOLD, 2, 0, kSquareFoldEntries};
const EnumTable kSquareFoldStrengthValues{"TRSquareFoldStrength", text::L10N_LBL_SQUAREFOLDSTRENGTH, 5, 2, kSquareFoldStrengthEntries};
const EnumTable kSlitValues{nullptr, text::L10N_LBL_SLIT, 3, 0, kSlitEntries};
const EnumTable kCreaseValues{nullptr, text::L10N_LBL_CREASE, 5, 0, kCreaseEntries};
const EnumTable kCreaseSideValues{nullptr, text::L10N_LBL_CREASESIDE, 2, 1, kCreaseSideEntries};
const EnumTable kMediaTypeAutoValues{"TRMediaType", text::L10N_LBL_MEDIATYPE, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightAutoValues{"TRMediaWeight", text::L10N_LBL_MEDIAWEIGHT, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorAutoValues{"TRMediaColor", text::L10N_LBL_MEDIACOLOR, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedAutoValues{"TRMediaPrepunched", text::L10N_LBL_MEDIAPREPUNCHED, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray1Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray1Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray1Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray1Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray2Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray2Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray2Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray2Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray3Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray3Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray3Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray3Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray4Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray4Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray4Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray4Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray5Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray5Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray5Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray5Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray6Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray6Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray6Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray6Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray7Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray7Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray7Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray7Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray8Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray8Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray8Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray8Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray9Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray9Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray9Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray9Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray10Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray10Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray10Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray10Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray11Values{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray11Values{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray11Values{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray11Values{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeRollFeederValues{nullptr, kNoText, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightRollFeederValues{nullptr, kNoText, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorRollFeederValues{nullptr, kNoText, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedRollFeederValues{nullptr, kNoText, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kHeaderPageValues{nullptr, text::L10N_LBL_HEADERPAGE, 14, 0, kHeaderPageEntries};
const EnumTable kPIFrontCoverTrayValues{"TRPIFrontCoverTray", text::L10N_LBL_PIFRONTCOVERTRAY, 6, 0, kPIFrontCoverTrayEntries};
const EnumTable kFrontCoverTrayValues{"TRFrontCoverTray", text::L10N_LBL_FRONTCOVERTRAY, 13, 0, kFrontCoverTrayEntries};
const EnumTable kFrontCoverPrintedValues{"TRFrontCoverPrinted", text::L10N_LBL_FRONTCOVERPRINTED, 2, 0, kFrontCoverPrintedEntries};
const EnumTable kFrontCoverPaperNameValues{nullptr, text::L10N_LBL_FRONTCOVERPAPERNAME, 1, 0, kFrontCoverPaperNameEntries};
const EnumTable kFrontCoverMediaTypeValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kFrontCoverMediaWeightValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kFrontCoverMediaColorValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kFrontCoverMediaPrepunchedValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kBackCoverTrayValues{"TRBackCoverTray", text::L10N_LBL_BACKCOVERTRAY, 13, 0, kBackCoverTrayEntries};
const EnumTable kBackCoverPrintedValues{"TRBackCoverPrinted", text::L10N_LBL_BACKCOVERPRINTED, 2, 0, kBackCoverPrintedEntries};
const EnumTable kBackCoverPaperNameValues{nullptr, text::L10N_LBL_BACKCOVERPAPERNAME, 1, 0, kBackCoverPaperNameEntries};
const EnumTable kBackCoverMediaTypeValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kBackCoverMediaWeightValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kBackCoverMediaColorValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kBackCoverMediaPrepunchedValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kPIBackCoverTrayValues{"TRPIBackCoverTray", text::L10N_LBL_PIBACKCOVERTRAY, 6, 0, kPIBackCoverTrayEntries};
const EnumTable kPerfectBindModeValues{"TRPerfectBindMode", text::L10N_LBL_PERFECTBINDMODE, 6, 0, kPerfectBindModeEntries};
const EnumTable kPerfectBindTrimValues{"TRPerfectBindTrim", text::L10N_LBL_PERFECTBINDTRIM, 2, 0, kPerfectBindTrimEntries};
const EnumTable kPerfectBindDuplexValues{"TRPerfectBindDuplex", text::L10N_LBL_PERFECTBINDDUPLEX, 2, 0, kPerfectBindDuplexEntries};
const EnumTable kPerfectBindTrayValues{"TRPerfectBindTray", text::L10N_LBL_PERFECTBINDTRAY, 18, 0, kPerfectBindTrayEntries};
const EnumTable kPerfectBindPaperNameValues{nullptr, text::L10N_LBL_PERFECTBINDPAPERNAME, 1, 0, kPerfectBindPaperNameEntries};
const EnumTable kPerfectBindSlitValues{nullptr, text::L10N_LBL_PERFECTBINDSLIT, 2, 0, kPerfectBindSlitEntries};
const EnumTable kPerfectBindCreaseValues{"TRPerfectBindCrease", text::L10N_LBL_PERFECTBINDCREASE, 4, 0, kPerfectBindCreaseEntries};
const EnumTable kChapterModeValues{nullptr, text::L10N_LBL_CHAPTER, 2, 0, kChapterModeEntries};
const EnumTable kTabImageShiftValues{nullptr, text::L10N_LBL_TABIMAGESHIFT, 2, 0, kTabImageShiftEntries};
const EnumTable kTab1TrayValues{nullptr, text::L10N_LBL_TAB1TRAY, 11, 0, kTab1TrayEntries};
const EnumTable kTab2TrayValues{nullptr, text::L10N_LBL_TAB2TRAY, 11, 0, kTab2TrayEntries};
const EnumTable kTab1PageSizeValues{nullptr, text::L10N_LBL_TAB1PAGESIZE, 3, 0, kTab1PageSizeEntries};
const EnumTable kTab2PageSizeValues{nullptr, text::L10N_LBL_TAB2PAGESIZE, 3, 0, kTab2PageSizeEntries};
const EnumTable kTab1FontBoldValues{nullptr, text::L10N_LBL_TAB1FONTBOLD, 2, 0, kTab1FontBoldEntries};
const EnumTable kTab2FontBoldValues{nullptr, text::L10N_LBL_TAB2FONTBOLD, 2, 0, kTab2FontBoldEntries};
const EnumTable kTab1FontItalicValues{nullptr, text::L10N_LBL_TAB1FONTITALIC, 2, 0, kTab1FontItalicEntries};
const EnumTable kTab2FontItalicValues{nullptr, text::L10N_LBL_TAB2FONTITALIC, 2, 0, kTab2FontItalicEntries};
const EnumTable kTab1OrientationValues{nullptr, text::L10N_LBL_TAB1ORIENTATION, 4, 0, kTab1OrientationEntries};
const EnumTable kTab2OrientationValues{nullptr, text::L10N_LBL_TAB2ORIENTATION, 4, 0, kTab2OrientationEntries};
const EnumTable kTab1PositionValues{nullptr, text::L10N_LBL_TAB1POSITION, 3, 1, kTab1PositionEntries};
const EnumTable kTab2PositionValues{nullptr, text::L10N_LBL_TAB2POSITION, 3, 1, kTab2PositionEntries};
const EnumTable kResolutionValues{"Resolution", text::L10N_LBL_RESOLUTION, 2, 1, kResolutionEntries};
const EnumTable kScreeningValues{nullptr, text::L10N_LBL_SCREENING, 4, 0, kScreeningEntries};
const EnumTable kScreenDotValues{"TRScreenDot", text::L10N_LBL_SCREENDOT, 21, 10, kScreenDotEntries};
const EnumTable kScreenFreqValues{"TRScreenFreq", text::L10N_LBL_SCREENFREQ, 27, 20, kScreenFreqEntries};
const EnumTable kScreenAngleValues{"TRScreenAngle", text::L10N_LBL_SCREENANGLE, 24, 6, kScreenAngleEntries};
const EnumTable kToneCurveValues{nullptr, text::L10N_LBL_TONECURVE, 1, 0, kToneCurveEntries};
const EnumTable kOtherScreeningValues{nullptr, kNoText, 4, 0, kOtherScreeningEntries};
const EnumTable kOtherScreenDotValues{nullptr, kNoText, 21, 10, kOtherScreenDotEntries};
const EnumTable kOtherScreenFreqValues{nullptr, kNoText, 27, 18, kOtherScreenFreqEntries};
const EnumTable kOtherScreenAngleValues{nullptr, kNoText, 24, 6, kOtherScreenAngleEntries};
const EnumTable kOtherToneCurveValues{nullptr, kNoText, 1, 0, kOtherToneCurveEntries};
const EnumTable kPrintQualityValues{"TRPrintQuality", text::L10N_LBL_PRINTQUALITY, 3, 0, kPrintQualityEntries};
const EnumTable kImageDensityValues{"TRImageDensity", text::L10N_LBL_IMAGEDENSITY, 7, 5, kImageDensityEntries};
const EnumTable kSmoothingValues{"TRSmoothing", text::L10N_LBL_SMOOTHING, 4, 0, kSmoothingEntries};
const EnumTable kThinningValues{"TRThinning", text::L10N_LBL_THINNING, 5, 0, kThinningEntries};
const EnumTable kThinObjectValues{"TRThinObject", text::L10N_LBL_THINOBJECT, 2, 0, kThinObjectEntries};
const EnumTable kUseCieColorValues{"TRUseCIEColor", text::L10N_LBL_USECIECOLOR, 2, 0, kUseCieColorEntries};
const EnumTable kJobFormValues{nullptr, text::L10N_LBL_JOBFORM, 0, 0, nullptr};
const EnumTable kJobFormResolutionValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kFormPrintPatternValues{nullptr, text::L10N_LBL_FORMPRINTPATTERN, 2, 0, kFormPrintPatternEntries};
const EnumTable kPrependValues{nullptr, text::L10N_LBL_PREPEND, 0, 0, nullptr};
const EnumTable kPrependResolutionValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kAppendValues{nullptr, text::L10N_LBL_APPEND, 0, 0, nullptr};
const EnumTable kAppendResolutionValues{nullptr, kNoText, 0, 0, nullptr};
const EnumTable kImageShiftTypeValues{"TRImageShift", text::L10N_LBL_IMAGESHIFTTYPE, 3, 0, kImageShiftTypeEntries};
const EnumTable kShiftFrontBackValues{nullptr, text::L10N_LBL_SHIFTFRONTBACK, 2, 0, kShiftFrontBackEntries};
const EnumTable kPrintPositionValues{"TRPrintPosition", text::L10N_LBL_PRINTPOSITION, 3, 1, kPrintPositionEntries};
const EnumTable kDateStampValues{"TRDateStamp", text::L10N_LBL_DATESTAMP, 3, 0, kDateStampEntries};
const EnumTable kPageNumberingModeValues{nullptr, text::L10N_LBL_PAGENUMBERINGMODE, 4, 0, kPageNumberingModeEntries};
const EnumTable kSetNumberingModeValues{nullptr, text::L10N_LBL_SETNUMBERINGMODE, 4, 0, kSetNumberingModeEntries};
const EnumTable kCopyProtectionValues{"TRJimonMode", text::L10N_LBL_JIMONMODE, 2, 0, kCopyProtectionEntries};
const EnumTable kBackPatternValues{"TRJimonBackPattern", text::L10N_LBL_BACKPATTERN, 3, 0, kBackPatternEntries};
const EnumTable kPatternIndexValues{"TRJimonPatternIndex", text::L10N_LBL_PATTERNINDEX, 4, 0, kPatternIndexEntries};
const EnumTable kTandemValues{"TRTandem", text::L10N_LBL_TANDEM, 2, 0, kTandemEntries};
const EnumTable kSendEMailValues{nullptr, text::L10N_LBL_SENDEMAIL, 3, 0, kSendEMailEntries};
const EnumTable kWaitModeValues{"TRWaitMode", text::L10N_LBL_WAITMODE, 6, 0, kWaitModeEntries};
const EnumTable kOutputMethodValues{nullptr, text::L10N_LBL_OUTPUTMETHOD, 4, 0, kOutputMethodEntries};
const EnumTable kUserAuthenticationValues{nullptr, text::L10N_LBL_USERAUTHENTICATION, 4, 0, kUserAuthenticationEntries};
const EnumTable kUserAuthenticationPublicValues{nullptr, text::L10N_LBL_USERAUTHENTICATIONPUBLIC, 2, 0, kUserAuthenticationPublicEntries};
const EnumTable kUserAuthenticationServerValues{nullptr, text::L10N_LBL_USERAUTHENTICATIONSERVER, 20, 0, kUserAuthenticationServerEntries};
const EnumTable kAccountTrackValues{nullptr, text::L10N_LBL_ACCOUNTTRACK, 2, 0, kAccountTrackEntries};

}  // namespace settings
