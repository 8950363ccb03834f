// The value lists of the enumerated fields and of the six text fields that
// have one. Tray media tables share the entries of the automatic tray choice.
#include "settings/record/enum_tables.h"

namespace settings {
namespace {

constexpr EnumEntry kPageSizeEntries[] = {
    {"L10N_OPT_PAGESIZE_A3", "A3", "A3"},
    {"L10N_OPT_PAGESIZE_A4", "A4", "A4"},
    {"L10N_OPT_PAGESIZE_A5", "A5", "A5"},
    {"L10N_OPT_PAGESIZE_B4", "B4", "TNB4"},
    {"L10N_OPT_PAGESIZE_B5", "B5", "TNB5"},
    {"L10N_OPT_PAGESIZE_ISOB4", "ISOB4", "TNISOB4"},
    {"L10N_OPT_PAGESIZE_ISOB5", "ISOB5", "TNISOB5"},
    {"L10N_OPT_PAGESIZE_SRA3", "SRA3", "SRA3"},
    {"L10N_OPT_PAGESIZE_SRA4", "SRA4", "SRA4"},
    {"L10N_OPT_PAGESIZE_TABLOIDEXTRA", "TabloidExtra", "TNTabloidExtra"},
    {"L10N_OPT_PAGESIZE_TABLOID", "Tabloid", "TNTabloid"},
    {"L10N_OPT_PAGESIZE_9X11", "9x11", "9x11"},
    {"L10N_OPT_PAGESIZE_LEGAL", "Legal", "Legal"},
    {"L10N_OPT_PAGESIZE_8X13", "8x13", "8x13"},
    {"L10N_OPT_PAGESIZE_FANFOLDGERMANLEGAL", "FanFoldGermanLegal", "TNFanFoldGermanLegal"},
    {"L10N_OPT_PAGESIZE_825X13", "825x13", "8.25x13"},
    {"L10N_OPT_PAGESIZE_8125X1325", "8125x1325", "8.125x13.25"},
    {"L10N_OPT_PAGESIZE_LETTER", "Letter", "Letter"},
    {"L10N_OPT_PAGESIZE_STATEMENT", "Statement", "TNStatement"},
    {"L10N_OPT_PAGESIZE_POSTCARD", "Postcard", "TNPostcard"},
    {"L10N_OPT_PAGESIZE_TNA3W", "TNA3W", "TNA3W"},
    {"L10N_OPT_PAGESIZE_TNA4W", "TNA4W", "TNA4W"},
    {"L10N_OPT_PAGESIZE_TNA5W", "TNA5W", "TNA5W"},
    {"L10N_OPT_PAGESIZE_TNB4W", "TNB4W", "TNB4W"},
    {"L10N_OPT_PAGESIZE_TNB5W", "TNB5W", "TNB5W"},
    {"L10N_OPT_PAGESIZE_TNISOB4W", "TNISOB4W", "TNISOB4W"},
    {"L10N_OPT_PAGESIZE_TNISOB5W", "TNISOB5W", "TNISOB5W"},
    {"L10N_OPT_PAGESIZE_TNTABLOIDEXTRAW", "TNTabloidExtraW", "TNTabloidExtraW"},
    {"L10N_OPT_PAGESIZE_TNTABLOIDW", "TNTabloidW", "TNTabloidW"},
    {"L10N_OPT_PAGESIZE_TNLETTERW", "TNLetterW", "TNLetterW"},
    {"L10N_OPT_PAGESIZE_TNSTATEMENTW", "TNStatementW", "TNStatementW"},
    {"L10N_OPT_PAGESIZE_TNA4TAB1", "TNA4Tab1", "TNA4Tab1"},
    {"L10N_OPT_PAGESIZE_TNA4TAB2", "TNA4Tab2", "TNA4Tab2"},
    {"L10N_OPT_PAGESIZE_TNLETTERTAB", "TNLetterTab", "TNLetterTab"},
    {"L10N_OPT_PAGESIZE_8K", "8K", "8K"},
    {"L10N_OPT_PAGESIZE_16K", "16K", "16K"},
};
constexpr EnumEntry kPageSizeTypeEntries[] = {
    {nullptr, "NotFromEngine", nullptr},
    {nullptr, "FromEngine", nullptr},
    {nullptr, "BuiltInCustomSize", nullptr},
};
constexpr EnumEntry kOrientationEntries[] = {
    {"L10N_OPT_ORIENTATION_PORT", "Port", nullptr},
    {"L10N_OPT_ORIENTATION_LAND", "Land", nullptr},
};
constexpr EnumEntry kInputSlotEntries[] = {
    {"L10N_OPT_INPUTSLOT_AUTO", "Auto", nullptr},
    {"L10N_OPT_INPUTSLOT_TRAY1", "Tray1", "Tray1"},
    {"L10N_OPT_INPUTSLOT_TRAY2", "Tray2", "Tray2"},
    {"L10N_OPT_INPUTSLOT_TRAY3", "Tray3", "Tray3"},
    {"L10N_OPT_INPUTSLOT_TRAY4", "Tray4", "Tray4"},
    {"L10N_OPT_INPUTSLOT_TRAY5", "Tray5", "Tray5"},
    {"L10N_OPT_INPUTSLOT_TRAY6", "Tray6", "Tray6"},
    {"L10N_OPT_INPUTSLOT_TRAY7", "Tray7", "Tray7"},
    {"L10N_OPT_INPUTSLOT_TRAY8", "Tray8", "Tray8"},
    {"L10N_OPT_INPUTSLOT_TRAY9", "Tray9", "Tray9"},
    {"L10N_OPT_INPUTSLOT_TRAY10", "Tray10", "Tray10"},
    {"L10N_OPT_INPUTSLOT_TRAY11", "Tray11", "Tray11"},
    {"L10N_OPT_INPUTSLOT_ROLLFEEDER", "RollFeeder", "RollFeeder"},
};
constexpr EnumEntry kInputSlotPaperNameEntries[] = {{"L10N_OPT_INPUTSLOTPAPERNAME_NONE", "None", ""}};
constexpr EnumEntry kLayoutEntries[] = {
    {"L10N_OPT_LAYOUT_NONE", "None", "None"},
    {"L10N_OPT_LAYOUT_ADHBINDING", "AdhBinding", "AdhBinding"},
    {"L10N_OPT_LAYOUT_BOOKLET", "Booklet", "Booklet"},
    {"L10N_OPT_LAYOUT_2IN1", "2in1", "2in1"},
    {"L10N_OPT_LAYOUT_2IN1REVERSE", "2in1Reverse", "2in1Reverse"},
    {"L10N_OPT_LAYOUT_2REPEAT", "2Repeat", "2Repeat"},
    {"L10N_OPT_LAYOUT_2REPEATREVERSELEFT", "2RepeatReverseLeft", "2RepeatReverseLeft"},
    {"L10N_OPT_LAYOUT_2REPEATREVERSERIGHT", "2RepeatReverseRight", "2RepeatReverseRight"},
    {"L10N_OPT_LAYOUT_2REPEATREVERSETOP", "2RepeatReverseTop", "2RepeatReverseTop"},
    {"L10N_OPT_LAYOUT_2REPEATREVERSEBOTTOM", "2RepeatReverseBottom", "2RepeatReverseBottom"},
};
constexpr EnumEntry kDuplexEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kBindingEntries[] = {
    {"L10N_OPT_BINDING_LEFTBINDING", "Left", "LeftBinding"},
    {"L10N_OPT_BINDING_RIGHTBINDING", "Right", "RightBinding"},
    {"L10N_OPT_BINDING_TOPBINDING", "Top", "TopBinding"},
};
constexpr EnumEntry kNUpCountEntries[] = {
    {"L10N_OPT_NUPCOUNT_1", "1", "None"},
    {"L10N_OPT_NUPCOUNT_2", "2", "2Forward"},
    {"L10N_OPT_NUPCOUNT_2REVERSE", "2Reverse", "2Reverse"},
    {"L10N_OPT_NUPCOUNT_4", "4", "4Forward"},
    {"L10N_OPT_NUPCOUNT_4REVERSE", "4Reverse", "4Reverse"},
    {"L10N_OPT_NUPCOUNT_6", "6", "6Forward"},
    {"L10N_OPT_NUPCOUNT_6REVERSE", "6Reverse", "6Reverse"},
    {"L10N_OPT_NUPCOUNT_8", "8", "8Forward"},
    {"L10N_OPT_NUPCOUNT_8REVERSE", "8Reverse", "8Reverse"},
    {"L10N_OPT_NUPCOUNT_9", "9", "9Forward"},
    {"L10N_OPT_NUPCOUNT_9REVERSE", "9Reverse", "9Reverse"},
    {"L10N_OPT_NUPCOUNT_16", "16", "16Forward"},
    {"L10N_OPT_NUPCOUNT_16REVERSE", "16Reverse", "16Reverse"},
};
constexpr EnumEntry kTargetPaperSizeEntries[] = {
    {"L10N_OPT_TARGETPAPERSIZE_NONE", "Auto", "None"},
    {"L10N_OPT_TARGETPAPERSIZE_A3", "A3", "A3"},
    {"L10N_OPT_TARGETPAPERSIZE_A4", "A4", "A4"},
    {"L10N_OPT_TARGETPAPERSIZE_A5", "A5", "A5"},
    {"L10N_OPT_TARGETPAPERSIZE_B4", "B4", "TNB4"},
    {"L10N_OPT_TARGETPAPERSIZE_B5", "B5", "TNB5"},
    {"L10N_OPT_TARGETPAPERSIZE_ISOB4", "ISOB4", "TNISOB4"},
    {"L10N_OPT_TARGETPAPERSIZE_ISOB5", "ISOB5", "TNISOB5"},
    {"L10N_OPT_TARGETPAPERSIZE_SRA3", "SRA3", "SRA3"},
    {"L10N_OPT_TARGETPAPERSIZE_SRA4", "SRA4", "SRA4"},
    {"L10N_OPT_TARGETPAPERSIZE_TABLOIDEXTRA", "TabloidExtra", "TNTabloidExtra"},
    {"L10N_OPT_TARGETPAPERSIZE_TABLOID", "Tabloid", "TNTabloid"},
    {"L10N_OPT_TARGETPAPERSIZE_9X11", "9x11", "9x11"},
    {"L10N_OPT_TARGETPAPERSIZE_LEGAL", "Legal", "Legal"},
    {"L10N_OPT_TARGETPAPERSIZE_8X13", "8x13", "8x13"},
    {"L10N_OPT_TARGETPAPERSIZE_FANFOLDGERMANLEGAL", "FanFoldGermanLegal", "TNFanFoldGermanLegal"},
    {"L10N_OPT_TARGETPAPERSIZE_825X13", "825x13", "8.25x13"},
    {"L10N_OPT_TARGETPAPERSIZE_8125X1325", "8125x1325", "8.125x13.25"},
    {"L10N_OPT_TARGETPAPERSIZE_LETTER", "Letter", "Letter"},
    {"L10N_OPT_TARGETPAPERSIZE_STATEMENT", "Statement", "TNStatement"},
    {"L10N_OPT_TARGETPAPERSIZE_POSTCARD", "Postcard", "TNPostcard"},
    {"L10N_OPT_TARGETPAPERSIZE_TNA3W", "TNA3W", "TNA3W"},
    {"L10N_OPT_TARGETPAPERSIZE_TNA4W", "TNA4W", "TNA4W"},
    {"L10N_OPT_TARGETPAPERSIZE_TNA5W", "TNA5W", "TNA5W"},
    {"L10N_OPT_TARGETPAPERSIZE_TNB4W", "TNB4W", "TNB4W"},
    {"L10N_OPT_TARGETPAPERSIZE_TNB5W", "TNB5W", "TNB5W"},
    {"L10N_OPT_TARGETPAPERSIZE_TNISOB4W", "TNISOB4W", "TNISOB4W"},
    {"L10N_OPT_TARGETPAPERSIZE_TNISOB5W", "TNISOB5W", "TNISOB5W"},
    {"L10N_OPT_TARGETPAPERSIZE_TNTABLOIDEXTRAW", "TNTabloidExtraW", "TNTabloidExtraW"},
    {"L10N_OPT_TARGETPAPERSIZE_TNTABLOIDW", "TNTabloidW", "TNTabloidW"},
    {"L10N_OPT_TARGETPAPERSIZE_TNLETTERW", "TNLetterW", "TNLetterW"},
    {"L10N_OPT_TARGETPAPERSIZE_TNSTATEMENTW", "TNStatementW", "TNStatementW"},
    {"L10N_OPT_TARGETPAPERSIZE_TNA4TAB1", "TNA4Tab1", "TNA4Tab1"},
    {"L10N_OPT_TARGETPAPERSIZE_TNA4TAB2", "TNA4Tab2", "TNA4Tab2"},
    {"L10N_OPT_TARGETPAPERSIZE_TNLETTERTAB", "TNLetterTab", "TNLetterTab"},
    {"L10N_OPT_TARGETPAPERSIZE_8K", "8K", "8K"},
    {"L10N_OPT_TARGETPAPERSIZE_16K", "16K", "16K"},
};
constexpr EnumEntry kTargetPaperSizeTypeEntries[] = {
    {nullptr, "NotFromEngine", nullptr},
    {nullptr, "FromEngine", nullptr},
};
constexpr EnumEntry kScaleToFitEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kFullBleedEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kRotate180Entries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kBookletBlankInsertionEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kOutputBinEntries[] = {
    {"L10N_OPT_OUTPUTBIN_AUTO", "Auto", "Auto"},
    {"L10N_OPT_OUTPUTBIN_STACKERAUTO", "StackerAuto", "StackerAuto"},
    {"L10N_OPT_OUTPUTBIN_STACKER1MAIN", "Stacker1Main", "Stacker1Main"},
    {"L10N_OPT_OUTPUTBIN_STACKER1SUB", "Stacker1Sub", "Stacker1Sub"},
    {"L10N_OPT_OUTPUTBIN_STACKER2MAIN", "Stacker2Main", "Stacker2Main"},
    {"L10N_OPT_OUTPUTBIN_STACKER2SUB", "Stacker2Sub", "Stacker2Sub"},
    {"L10N_OPT_OUTPUTBIN_STACKER3MAIN", "Stacker3Main", "Stacker3Main"},
    {"L10N_OPT_OUTPUTBIN_STACKER3SUB", "Stacker3Sub", "Stacker3Sub"},
    {"L10N_OPT_OUTPUTBIN_MULTIFOLDMAIN", "MultiFoldMain", "MultiFoldMain"},
    {"L10N_OPT_OUTPUTBIN_MULTIFOLDSUB", "MultiFoldSub", "MultiFoldSub"},
    {"L10N_OPT_OUTPUTBIN_SADDLESUB", "SaddleSub", "SaddleSub"},
    {"L10N_OPT_OUTPUTBIN_STAPLERMAIN", "StaplerMain", "StaplerMain"},
    {"L10N_OPT_OUTPUTBIN_STAPLERSUB", "StaplerSub", "StaplerSub"},
    {"L10N_OPT_OUTPUTBIN_BINDERSUB", "BinderSub", "BinderSub"},
    {"L10N_OPT_OUTPUTBIN_THIRDPARTYFINISHER", "ThirdPartyFinisherTray", "ThirdPartyFinisher"},
};
constexpr EnumEntry kStapleEntries[] = {
    {"L10N_OPT_STAPLE_NONE", "None", "None"},
    {"L10N_OPT_STAPLE_1STAPLELEFT", "1StapleLeft", "1Staple(Left)"},
    {"L10N_OPT_STAPLE_1STAPLERIGHT", "1StapleRight", "1Staple(Right)"},
    {"L10N_OPT_STAPLE_1STAPLE", "1Staple", nullptr},
    {"L10N_OPT_STAPLE_2STAPLEWIDE", "2StaplesWide", "2StapleWide"},
    {"L10N_OPT_STAPLE_2STAPLENORMAL", "2StaplesNormal", "2StapleNormal"},
    {"L10N_OPT_STAPLE_2STAPLENARROW", "2StaplesNarrow", "2StapleNarrow"},
};
constexpr EnumEntry kPunchEntries[] = {
    {"L10N_OPT_PUNCH_NONE", "None", "None"},
    {"L10N_OPT_PUNCH_2HOLES", "2Holes", "2holes"},
    {"L10N_OPT_PUNCH_3HOLES", "3Holes", "3holes"},
    {"L10N_OPT_PUNCH_4HOLES", "4Holes", "4holes"},
    {"L10N_OPT_PUNCH_GBCSTREAMPUNCH", "GBCStreampunch", "GBCStreampunch"},
};
constexpr EnumEntry kRingBindingEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kPrintedSideFirstEntries[] = {
    {"L10N_OPT_PRINTEDSIDEFIRST_INSIDE", "Inside", "Inside"},
    {"L10N_OPT_PRINTEDSIDEFIRST_OUTSIDE", "Outside", "Outside"},
};
constexpr EnumEntry kPrintedSideLastEntries[] = {
    {"L10N_OPT_PRINTEDSIDELAST_INSIDE", "Inside", "Inside"},
    {"L10N_OPT_PRINTEDSIDELAST_OUTSIDE", "Outside", "Outside"},
};
constexpr EnumEntry kFeedDirEntries[] = {
    {nullptr, "Auto", nullptr},
    {nullptr, "LongEdge", nullptr},
    {nullptr, "ShortEdge", nullptr},
};
constexpr EnumEntry kFaceUpEntries[] = {
    {nullptr, "False", "FaceDown"},
    {nullptr, "True", "FaceUp"},
};
constexpr EnumEntry kNTo1Entries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kCollateEntries[] = {
    {"L10N_OPT_COLLATE_SORT", "Sort", "Sort"},
    {"L10N_OPT_COLLATE_GROUP", "Group", "Group"},
};
constexpr EnumEntry kDivideOutputEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kOffsetCopiesEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kOffsetPagesEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kPileEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kThirdPartyFinisherModeEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kFoldEntries[] = {
    {"L10N_OPT_FOLD_NONE", "None", "None"},
    {"L10N_OPT_FOLD_CENTERFOLD", "CenterFold", "CenterFold"},
    {"L10N_OPT_FOLD_ZFOLD1", "ZFold1", "ZFold1"},
    {"L10N_OPT_FOLD_ZFOLD2", "ZFold2", "ZFold2"},
    {"L10N_OPT_FOLD_LETTERFOLD", "LetterFold", "LetterFold"},
    {"L10N_OPT_FOLD_ZIGZAG", "ZigZag", "ZigZag"},
    {"L10N_OPT_FOLD_DOUBLEPARALLEL", "DoubleParallel", "DoubleParallel"},
    {"L10N_OPT_FOLD_GATEFOLD", "GateFold", "GateFold"},
    {"L10N_OPT_FOLD_MULTILETTERFOLD", "MultiLetterFold", "MultiLetterFold"},
    {"L10N_OPT_FOLD_MULTICENTERFOLD", "MultiCenterFold", "MultiCenterFold"},
};
constexpr EnumEntry kFoldDirectionEntries[] = {
    {"L10N_OPT_FOLDDIRECTION_INSIDE", "Inside", "Inside"},
    {"L10N_OPT_FOLDDIRECTION_OUTSIDE", "Outside", "Outside"},
};
constexpr EnumEntry kStitchEntries[] = {
    {"L10N_OPT_STITCH_NONE", "None", "None"},
    {"L10N_OPT_STITCH_2POSITIONS", "2Positions", "2Positions"},
    {"L10N_OPT_STITCH_4POSITIONS", "4Positions", "4Positions"},
};
constexpr EnumEntry kTrimEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kSquareFoldEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kSquareFoldStrengthEntries[] = {
    {"L10N_OPT_SQUAREFOLDSTRENGTH_WEAK2", "Weak2", "Weak2"},
    {"L10N_OPT_SQUAREFOLDSTRENGTH_WEAK", "Weak", "Weak"},
    {"L10N_OPT_SQUAREFOLDSTRENGTH_NORMAL", "Normal", "Normal"},
    {"L10N_OPT_SQUAREFOLDSTRENGTH_STRONG", "Strong", "Strong"},
    {"L10N_OPT_SQUAREFOLDSTRENGTH_STRONG2", "Strong2", "Strong2"},
};
constexpr EnumEntry kSlitEntries[] = {
    {"L10N_OPT_SLIT_OFF", "Off", nullptr},
    {"L10N_OPT_SLIT_ALL", "All", nullptr},
    {"L10N_OPT_SLIT_FIRSTONLY", "FirstOnly", nullptr},
};
constexpr EnumEntry kCreaseEntries[] = {
    {"L10N_OPT_CREASE_OFF", "Off", nullptr},
    {"L10N_OPT_CREASE_1PIECE", "1Piece", nullptr},
    {"L10N_OPT_CREASE_2PIECES", "2Pieces", nullptr},
    {"L10N_OPT_CREASE_3PIECES", "3Pieces", nullptr},
    {"L10N_OPT_CREASE_4PIECES", "4Pieces", nullptr},
};
constexpr EnumEntry kCreaseSideEntries[] = {
    {"L10N_OPT_CREASESIDE_FRONT", "Front", nullptr},
    {"L10N_OPT_CREASESIDE_BACK", "Back", nullptr},
};
constexpr EnumEntry kMediaTypeAutoEntries[] = {
    {"L10N_OPT_MEDIATYPE_NOSET", "NoSet", "NoSet"},
    {"L10N_OPT_MEDIATYPE_PLAIN", "Plain", "Plain"},
    {"L10N_OPT_MEDIATYPE_COATED", "Coated", "Coated"},
    {"L10N_OPT_MEDIATYPE_COATED2", "Coated2", "Coated2"},
    {"L10N_OPT_MEDIATYPE_BOND", "Bond", "Bond"},
    {"L10N_OPT_MEDIATYPE_BOOK", "Book", "Book"},
    {"L10N_OPT_MEDIATYPE_ROUGH", "Rough", "Rough"},
    {"L10N_OPT_MEDIATYPE_INTERLEAVED", "Interleaved", "Interleaved"},
    {"L10N_OPT_MEDIATYPE_ENVELOPE", "Envelope", "Envelope"},
    {"L10N_OPT_MEDIATYPE_EMBOSSED", "Embossed", "Embossed"},
};
constexpr EnumEntry kMediaWeightAutoEntries[] = {
    {"L10N_OPT_MEDIAWEIGHT_NOSET_GM2", "NoSet", "NoSet"},
    {"L10N_OPT_MEDIAWEIGHT_THIN2_GM2", "Thin2", "Thin2"},
    {"L10N_OPT_MEDIAWEIGHT_THIN_GM2", "Thin", "Thin"},
    {"L10N_OPT_MEDIAWEIGHT_NORMAL_GM2", "Normal", "Normal"},
    {"L10N_OPT_MEDIAWEIGHT_THICK_GM2", "Thick", "Thick"},
    {"L10N_OPT_MEDIAWEIGHT_THICK2_GM2", "Thick2", "Thick2"},
    {"L10N_OPT_MEDIAWEIGHT_THICK3_GM2", "Thick3", "Thick3"},
    {"L10N_OPT_MEDIAWEIGHT_THICK4_GM2", "Thick4", "Thick4"},
    {"L10N_OPT_MEDIAWEIGHT_THICK5_GM2", "Thick5", "Thick5"},
    {"L10N_OPT_MEDIAWEIGHT_THICK6_GM2", "Thick6", "Thick6"},
    {"L10N_OPT_MEDIAWEIGHT_THICK7_GM2", "Thick7", "Thick7"},
};
constexpr EnumEntry kMediaColorAutoEntries[] = {
    {"L10N_OPT_MEDIACOLOR_NOSET", "NoSet", "NoSet"},
    {"L10N_OPT_MEDIACOLOR_WHITE", "White", "White"},
    {"L10N_OPT_MEDIACOLOR_CLEAR", "Clear", "Clear"},
    {"L10N_OPT_MEDIACOLOR_YELLOW", "Yellow", "Yellow"},
    {"L10N_OPT_MEDIACOLOR_PINK", "Pink", "Pink"},
    {"L10N_OPT_MEDIACOLOR_BLUE", "Blue", "Blue"},
    {"L10N_OPT_MEDIACOLOR_GREEN", "Green", "Green"},
};
constexpr EnumEntry kMediaPrepunchedAutoEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kHeaderPageEntries[] = {
    {"L10N_OPT_HEADERPAGE_OFF", "Off", nullptr},
    {"L10N_OPT_HEADERPAGE_AUTO", "Auto", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY1", "Tray1", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY2", "Tray2", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY3", "Tray3", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY4", "Tray4", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY5", "Tray5", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY6", "Tray6", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY7", "Tray7", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY8", "Tray8", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY9", "Tray9", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY10", "Tray10", nullptr},
    {"L10N_OPT_HEADERPAGE_TRAY11", "Tray11", nullptr},
    {"L10N_OPT_HEADERPAGE_ROLLFEEDER", "RollFeeder", nullptr},
};
constexpr EnumEntry kPIFrontCoverTrayEntries[] = {
    {"L10N_OPT_PIFRONTCOVERTRAY_NONE", "None", "None"},
    {"L10N_OPT_PIFRONTCOVERTRAY_PITRAY1", "PITray1", "PITray1"},
    {"L10N_OPT_PIFRONTCOVERTRAY_PITRAY2", "PITray2", "PITray2"},
    {"L10N_OPT_PIFRONTCOVERTRAY_PFUTRAY1", "PFUTray1", "PFUTray1"},
    {"L10N_OPT_PIFRONTCOVERTRAY_PFUTRAY2", "PFUTray2", "PFUTray2"},
    {"L10N_OPT_PIFRONTCOVERTRAY_PFUTRAY3", "PFUTray3", "PFUTray3"},
};
constexpr EnumEntry kFrontCoverTrayEntries[] = {
    {"L10N_OPT_FRONTCOVERTRAY_NONE", "None", "None"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY1", "Tray1", "Tray1"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY2", "Tray2", "Tray2"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY3", "Tray3", "Tray3"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY4", "Tray4", "Tray4"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY5", "Tray5", "Tray5"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY6", "Tray6", "Tray6"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY7", "Tray7", "Tray7"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY8", "Tray8", "Tray8"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY9", "Tray9", "Tray9"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY10", "Tray10", "Tray10"},
    {"L10N_OPT_FRONTCOVERTRAY_TRAY11", "Tray11", "Tray11"},
    {"L10N_OPT_FRONTCOVERTRAY_ROLLFEEDER", "RollFeeder", "RollFeeder"},
};
constexpr EnumEntry kFrontCoverPrintedEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kFrontCoverPaperNameEntries[] = {{"L10N_OPT_FRONTCOVERPAPERNAME_NONE", "None", ""}};
constexpr EnumEntry kBackCoverTrayEntries[] = {
    {"L10N_OPT_BACKCOVERTRAY_NONE", "None", "None"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY1", "Tray1", "Tray1"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY2", "Tray2", "Tray2"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY3", "Tray3", "Tray3"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY4", "Tray4", "Tray4"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY5", "Tray5", "Tray5"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY6", "Tray6", "Tray6"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY7", "Tray7", "Tray7"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY8", "Tray8", "Tray8"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY9", "Tray9", "Tray9"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY10", "Tray10", "Tray10"},
    {"L10N_OPT_BACKCOVERTRAY_TRAY11", "Tray11", "Tray11"},
    {"L10N_OPT_BACKCOVERTRAY_ROLLFEEDER", "RollFeeder", "RollFeeder"},
};
constexpr EnumEntry kBackCoverPrintedEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kBackCoverPaperNameEntries[] = {{"L10N_OPT_BACKCOVERPAPERNAME_NONE", "None", ""}};
constexpr EnumEntry kPIBackCoverTrayEntries[] = {
    {"L10N_OPT_PIBACKCOVERTRAY_NONE", "None", "None"},
    {"L10N_OPT_PIBACKCOVERTRAY_PITRAY1", "PITray1", "PITray1"},
    {"L10N_OPT_PIBACKCOVERTRAY_PITRAY2", "PITray2", "PITray2"},
    {"L10N_OPT_PIBACKCOVERTRAY_PFUTRAY1", "PFUTray1", "PFUTray1"},
    {"L10N_OPT_PIBACKCOVERTRAY_PFUTRAY2", "PFUTray2", "PFUTray2"},
    {"L10N_OPT_PIBACKCOVERTRAY_PFUTRAY3", "PFUTray3", "PFUTray3"},
};
constexpr EnumEntry kPerfectBindModeEntries[] = {
    {"L10N_OPT_PERFECTBINDMODE_NONE", "None", "None"},
    {"L10N_OPT_PERFECTBINDMODE_BLANK", "Blank", "Blank"},
    {"L10N_OPT_PERFECTBINDMODE_1IN1PORTRAIT", "1In1Portrait", "1in1P"},
    {"L10N_OPT_PERFECTBINDMODE_1IN1LANDSCAPE", "1In1Landscape", "1in1L"},
    {"L10N_OPT_PERFECTBINDMODE_2IN1", "2In1", "2in1"},
    {"L10N_OPT_PERFECTBINDMODE_3IN1", "3In1", "3in1"},
};
constexpr EnumEntry kPerfectBindTrimEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kPerfectBindDuplexEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kPerfectBindTrayEntries[] = {
    {"L10N_OPT_PERFECTBINDTRAY_TRAY1", "Tray1", "Tray1"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY2", "Tray2", "Tray2"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY3", "Tray3", "Tray3"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY4", "Tray4", "Tray4"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY5", "Tray5", "Tray5"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY6", "Tray6", "Tray6"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY7", "Tray7", "Tray7"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY8", "Tray8", "Tray8"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY9", "Tray9", "Tray9"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY10", "Tray10", "Tray10"},
    {"L10N_OPT_PERFECTBINDTRAY_TRAY11", "Tray11", "Tray11"},
    {"L10N_OPT_PERFECTBINDTRAY_ROLLFEEDER", "RollFeeder", "RollFeeder"},
    {"L10N_OPT_PERFECTBINDTRAY_PITRAY1", "PITray1", "PITray1"},
    {"L10N_OPT_PERFECTBINDTRAY_PITRAY2", "PITray2", "PITray2"},
    {"L10N_OPT_PERFECTBINDTRAY_PFUTRAY1", "PFUTray1", "PFUTray1"},
    {"L10N_OPT_PERFECTBINDTRAY_PFUTRAY2", "PFUTray2", "PFUTray2"},
    {"L10N_OPT_PERFECTBINDTRAY_PFUTRAY3", "PFUTray3", "PFUTray3"},
    {"L10N_OPT_PERFECTBINDTRAY_PBTRAY", "PBTray", "PBTray"},
};
constexpr EnumEntry kPerfectBindPaperNameEntries[] = {{"L10N_OPT_PERFECTBINDPAPERNAME_NONE", "None", ""}};
constexpr EnumEntry kPerfectBindSlitEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kPerfectBindCreaseEntries[] = {
    {"L10N_OPT_PERFECTBINDCREASE_NONE", "None", "None"},
    {"L10N_OPT_PERFECTBINDCREASE_SPINE", "Spine", "Spine"},
    {"L10N_OPT_PERFECTBINDCREASE_GUTTER", "Gutter", "Gutter"},
    {"L10N_OPT_PERFECTBINDCREASE_BOTH", "Both", "Both"},
};
constexpr EnumEntry kChapterModeEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kTabImageShiftEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kTab1TrayEntries[] = {
    {"L10N_OPT_TAB1TRAY_TRAY1", "Tray1", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY2", "Tray2", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY3", "Tray3", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY4", "Tray4", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY5", "Tray5", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY6", "Tray6", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY7", "Tray7", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY8", "Tray8", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY9", "Tray9", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY10", "Tray10", nullptr},
    {"L10N_OPT_TAB1TRAY_TRAY11", "Tray11", nullptr},
};
constexpr EnumEntry kTab2TrayEntries[] = {
    {"L10N_OPT_TAB2TRAY_TRAY1", "Tray1", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY2", "Tray2", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY3", "Tray3", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY4", "Tray4", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY5", "Tray5", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY6", "Tray6", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY7", "Tray7", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY8", "Tray8", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY9", "Tray9", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY10", "Tray10", nullptr},
    {"L10N_OPT_TAB2TRAY_TRAY11", "Tray11", nullptr},
};
constexpr EnumEntry kTab1PageSizeEntries[] = {
    {"L10N_OPT_TAB1PAGESIZE_TNA4TAB1", "TNA4Tab1", nullptr},
    {"L10N_OPT_TAB1PAGESIZE_TNA4TAB2", "TNA4Tab2", nullptr},
    {"L10N_OPT_TAB1PAGESIZE_TNLETTERTAB", "TNLetterTab", nullptr},
};
constexpr EnumEntry kTab2PageSizeEntries[] = {
    {"L10N_OPT_TAB2PAGESIZE_TNA4TAB1", "TNA4Tab1", nullptr},
    {"L10N_OPT_TAB2PAGESIZE_TNA4TAB2", "TNA4Tab2", nullptr},
    {"L10N_OPT_TAB2PAGESIZE_TNLETTERTAB", "TNLetterTab", nullptr},
};
constexpr EnumEntry kTab1FontBoldEntries[] = {
    {nullptr, "False", "Off"},
    {nullptr, "True", "On"},
};
constexpr EnumEntry kTab2FontBoldEntries[] = {
    {nullptr, "False", "Off"},
    {nullptr, "True", "On"},
};
constexpr EnumEntry kTab1FontItalicEntries[] = {
    {nullptr, "False", "Off"},
    {nullptr, "True", "On"},
};
constexpr EnumEntry kTab2FontItalicEntries[] = {
    {nullptr, "False", "Off"},
    {nullptr, "True", "On"},
};
constexpr EnumEntry kTab1OrientationEntries[] = {
    {"L10N_OPT_TAB1ORIENTATION_NORMAL", "Normal", "Normal"},
    {"L10N_OPT_TAB1ORIENTATION_FLIPPED", "Flipped", "Flipped"},
    {"L10N_OPT_TAB1ORIENTATION_HORIZONTAL", "Horizontal", "Horizontal"},
    {"L10N_OPT_TAB1ORIENTATION_VERTICAL", "Vertical", "Vertical"},
};
constexpr EnumEntry kTab2OrientationEntries[] = {
    {"L10N_OPT_TAB2ORIENTATION_NORMAL", "Normal", "Normal"},
    {"L10N_OPT_TAB2ORIENTATION_FLIPPED", "Flipped", "Flipped"},
    {"L10N_OPT_TAB2ORIENTATION_HORIZONTAL", "Horizontal", "Horizontal"},
    {"L10N_OPT_TAB2ORIENTATION_VERTICAL", "Vertical", "Vertical"},
};
constexpr EnumEntry kTab1PositionEntries[] = {
    {"L10N_OPT_TAB1POSITION_TOP", "Top", "Top"},
    {"L10N_OPT_TAB1POSITION_CENTER", "Center", "Center"},
    {"L10N_OPT_TAB1POSITION_BOTTOM", "Bottom", "Bottom"},
};
constexpr EnumEntry kTab2PositionEntries[] = {
    {"L10N_OPT_TAB2POSITION_TOP", "Top", "Top"},
    {"L10N_OPT_TAB2POSITION_CENTER", "Center", "Center"},
    {"L10N_OPT_TAB2POSITION_BOTTOM", "Bottom", "Bottom"},
};
constexpr EnumEntry kResolutionEntries[] = {
    {"L10N_OPT_RESOLUTION_600DPI", "600dpi", "600dpi"},
    {"L10N_OPT_RESOLUTION_1200DPI", "1200dpi", "1200dpi"},
};
constexpr EnumEntry kScreeningEntries[] = {
    {"L10N_OPT_SCREENING_PHOTO", "Photo", nullptr},
    {"L10N_OPT_SCREENING_TEXT", "Text", nullptr},
    {"L10N_OPT_SCREENING_TEXTPHOTO", "TextPhoto", nullptr},
    {"L10N_OPT_SCREENING_DOT", "Dot", nullptr},
};
constexpr EnumEntry kScreenDotEntries[] = {
    {"L10N_OPT_SCREENDOT_SIMPLEDOT", "SimpleDot", "SimpleDot"},
    {"L10N_OPT_SCREENDOT_INVERTEDSIMPLEDOT", "InvertedSimpleDot", "InvertedSimpleDot"},
    {"L10N_OPT_SCREENDOT_DOUBLEDOT", "DoubleDot", "DoubleDot"},
    {"L10N_OPT_SCREENDOT_INVERTEDDOUBLEDOT", "InvertedDoubleDot", "InvertedDoubleDot"},
    {"L10N_OPT_SCREENDOT_COSINEDOT", "CosineDot", "CosineDot"},
    {"L10N_OPT_SCREENDOT_DOUBLE", "Double", "Double"},
    {"L10N_OPT_SCREENDOT_INVERTEDDOUBLE", "InvertedDouble", "InvertedDouble"},
    {"L10N_OPT_SCREENDOT_LINE", "Line", "Line"},
    {"L10N_OPT_SCREENDOT_LINEX", "LineX", "LineX"},
    {"L10N_OPT_SCREENDOT_LINEY", "LineY", "LineY"},
    {"L10N_OPT_SCREENDOT_ROUND", "Round", "Round"},
    {"L10N_OPT_SCREENDOT_ELLIPSE", "Ellipse", "Ellipse"},
    {"L10N_OPT_SCREENDOT_ELLIPSEA", "EllipseA", "EllipseA"},
    {"L10N_OPT_SCREENDOT_INVERTEDELLIPSEA", "InvertedEllipseA", "InvertedEllipseA"},
    {"L10N_OPT_SCREENDOT_ELLIPSEB", "EllipseB", "EllipseB"},
    {"L10N_OPT_SCREENDOT_ELLIPSEC", "EllipseC", "EllipseC"},
    {"L10N_OPT_SCREENDOT_INVERTEDELLIPSEC", "InvertedEllipseC", "InvertedEllipseC"},
    {"L10N_OPT_SCREENDOT_SQUARE", "Square", "Square"},
    {"L10N_OPT_SCREENDOT_CROSS", "Cross", "Cross"},
    {"L10N_OPT_SCREENDOT_RHOMBOID", "Rhomboid", "Rhomboid"},
    {"L10N_OPT_SCREENDOT_DIAMOND", "Diamond", "Diamond"},
};
constexpr EnumEntry kScreenFreqEntries[] = {
    {"L10N_OPT_SCREENFREQ_40", "40", "40"},
    {"L10N_OPT_SCREENFREQ_41", "41", "41"},
    {"L10N_OPT_SCREENFREQ_43", "43", "43"},
    {"L10N_OPT_SCREENFREQ_44", "44", "44"},
    {"L10N_OPT_SCREENFREQ_46", "46", "46"},
    {"L10N_OPT_SCREENFREQ_48", "48", "48"},
    {"L10N_OPT_SCREENFREQ_50", "50", "50"},
    {"L10N_OPT_SCREENFREQ_52", "52", "52"},
    {"L10N_OPT_SCREENFREQ_55", "55", "55"},
    {"L10N_OPT_SCREENFREQ_57", "57", "57"},
    {"L10N_OPT_SCREENFREQ_60", "60", "60"},
    {"L10N_OPT_SCREENFREQ_63", "63", "63"},
    {"L10N_OPT_SCREENFREQ_67", "67", "67"},
    {"L10N_OPT_SCREENFREQ_71", "71", "71"},
    {"L10N_OPT_SCREENFREQ_75", "75", "75"},
    {"L10N_OPT_SCREENFREQ_80", "80", "80"},
    {"L10N_OPT_SCREENFREQ_86", "86", "86"},
    {"L10N_OPT_SCREENFREQ_92", "92", "92"},
    {"L10N_OPT_SCREENFREQ_100", "100", "100"},
    {"L10N_OPT_SCREENFREQ_109", "109", "109"},
    {"L10N_OPT_SCREENFREQ_120", "120", "120"},
    {"L10N_OPT_SCREENFREQ_133", "133", "133"},
    {"L10N_OPT_SCREENFREQ_150", "150", "150"},
    {"L10N_OPT_SCREENFREQ_171", "171", "171"},
    {"L10N_OPT_SCREENFREQ_200", "200", "200"},
    {"L10N_OPT_SCREENFREQ_240", "240", "240"},
    {"L10N_OPT_SCREENFREQ_300", "300", "300"},
};
constexpr EnumEntry kScreenAngleEntries[] = {
    {"L10N_OPT_SCREENANGLE_0", "0", "0.0"},
    {"L10N_OPT_SCREENANGLE_7", "7", "7.5"},
    {"L10N_OPT_SCREENANGLE_15", "15", "15.0"},
    {"L10N_OPT_SCREENANGLE_22", "22", "22.5"},
    {"L10N_OPT_SCREENANGLE_30", "30", "30.0"},
    {"L10N_OPT_SCREENANGLE_37", "37", "37.5"},
    {"L10N_OPT_SCREENANGLE_45", "45", "45.0"},
    {"L10N_OPT_SCREENANGLE_52", "52", "52.5"},
    {"L10N_OPT_SCREENANGLE_60", "60", "60.0"},
    {"L10N_OPT_SCREENANGLE_67", "67", "67.5"},
    {"L10N_OPT_SCREENANGLE_75", "75", "75.0"},
    {"L10N_OPT_SCREENANGLE_82", "82", "82.5"},
    {"L10N_OPT_SCREENANGLE_90", "90", "90.0"},
    {"L10N_OPT_SCREENANGLE_97", "97", "97.5"},
    {"L10N_OPT_SCREENANGLE_105", "105", "105.0"},
    {"L10N_OPT_SCREENANGLE_112", "112", "112.5"},
    {"L10N_OPT_SCREENANGLE_120", "120", "120.0"},
    {"L10N_OPT_SCREENANGLE_127", "127", "127.5"},
    {"L10N_OPT_SCREENANGLE_135", "135", "135.0"},
    {"L10N_OPT_SCREENANGLE_142", "142", "142.5"},
    {"L10N_OPT_SCREENANGLE_150", "150", "150.0"},
    {"L10N_OPT_SCREENANGLE_157", "157", "157.5"},
    {"L10N_OPT_SCREENANGLE_165", "165", "165.0"},
    {"L10N_OPT_SCREENANGLE_172", "172", "172.5"},
};
constexpr EnumEntry kToneCurveEntries[] = {{"L10N_OPT_TONECURVE_OFF", "Off", "OFF"}};
constexpr EnumEntry kOtherScreeningEntries[] = {
    {nullptr, "Photo", nullptr},
    {nullptr, "Text", nullptr},
    {nullptr, "TextPhoto", nullptr},
    {nullptr, "Dot", nullptr},
};
constexpr EnumEntry kOtherScreenDotEntries[] = {
    {nullptr, "SimpleDot", nullptr},
    {nullptr, "InvertedSimpleDot", nullptr},
    {nullptr, "DoubleDot", nullptr},
    {nullptr, "InvertedDoubleDot", nullptr},
    {nullptr, "CosineDot", nullptr},
    {nullptr, "Double", nullptr},
    {nullptr, "InvertedDouble", nullptr},
    {nullptr, "Line", nullptr},
    {nullptr, "LineX", nullptr},
    {nullptr, "LineY", nullptr},
    {nullptr, "Round", nullptr},
    {nullptr, "Ellipse", nullptr},
    {nullptr, "EllipseA", nullptr},
    {nullptr, "InvertedEllipseA", nullptr},
    {nullptr, "EllipseB", nullptr},
    {nullptr, "EllipseC", nullptr},
    {nullptr, "InvertedEllipseC", nullptr},
    {nullptr, "Square", nullptr},
    {nullptr, "Cross", nullptr},
    {nullptr, "Rhomboid", nullptr},
    {nullptr, "Diamond", nullptr},
};
constexpr EnumEntry kOtherScreenFreqEntries[] = {
    {nullptr, "40", nullptr},
    {nullptr, "41", nullptr},
    {nullptr, "43", nullptr},
    {nullptr, "44", nullptr},
    {nullptr, "46", nullptr},
    {nullptr, "48", nullptr},
    {nullptr, "50", nullptr},
    {nullptr, "52", nullptr},
    {nullptr, "55", nullptr},
    {nullptr, "57", nullptr},
    {nullptr, "60", nullptr},
    {nullptr, "63", nullptr},
    {nullptr, "67", nullptr},
    {nullptr, "71", nullptr},
    {nullptr, "75", nullptr},
    {nullptr, "80", nullptr},
    {nullptr, "86", nullptr},
    {nullptr, "92", nullptr},
    {nullptr, "100", nullptr},
    {nullptr, "109", nullptr},
    {nullptr, "120", nullptr},
    {nullptr, "133", nullptr},
    {nullptr, "150", nullptr},
    {nullptr, "171", nullptr},
    {nullptr, "200", nullptr},
    {nullptr, "240", nullptr},
    {nullptr, "300", nullptr},
};
constexpr EnumEntry kOtherScreenAngleEntries[] = {
    {nullptr, "0", nullptr},
    {nullptr, "7", nullptr},
    {nullptr, "15", nullptr},
    {nullptr, "22", nullptr},
    {nullptr, "30", nullptr},
    {nullptr, "37", nullptr},
    {nullptr, "45", nullptr},
    {nullptr, "52", nullptr},
    {nullptr, "60", nullptr},
    {nullptr, "67", nullptr},
    {nullptr, "75", nullptr},
    {nullptr, "82", nullptr},
    {nullptr, "90", nullptr},
    {nullptr, "97", nullptr},
    {nullptr, "105", nullptr},
    {nullptr, "112", nullptr},
    {nullptr, "120", nullptr},
    {nullptr, "127", nullptr},
    {nullptr, "135", nullptr},
    {nullptr, "142", nullptr},
    {nullptr, "150", nullptr},
    {nullptr, "157", nullptr},
    {nullptr, "165", nullptr},
    {nullptr, "172", nullptr},
};
constexpr EnumEntry kOtherToneCurveEntries[] = {{nullptr, "Off", nullptr}};
constexpr EnumEntry kPrintQualityEntries[] = {
    {"L10N_OPT_PRINTQUALITY_NORMAL", "Normal", "Normal"},
    {"L10N_OPT_PRINTQUALITY_DRAFT", "Draft", "Draft"},
    {"L10N_OPT_PRINTQUALITY_TONERSAVE", "TonerSave", "TonerSave"},
};
constexpr EnumEntry kImageDensityEntries[] = {
    {"L10N_OPT_IMAGEDENSITY_LEVEL1", "Level1", "Level1"},
    {"L10N_OPT_IMAGEDENSITY_LEVEL2", "Level2", "Level2"},
    {"L10N_OPT_IMAGEDENSITY_LEVEL3", "Level3", "Level3"},
    {"L10N_OPT_IMAGEDENSITY_LEVEL4", "Level4", "Level4"},
    {"L10N_OPT_IMAGEDENSITY_LEVEL5", "Level5", "Level5"},
    {"L10N_OPT_IMAGEDENSITY_NORMAL", "Normal", "Normal"},
    {"L10N_OPT_IMAGEDENSITY_HEAVY", "Heavy", "Heavy"},
};
constexpr EnumEntry kSmoothingEntries[] = {
    {"L10N_OPT_SMOOTHING_NONE", "None", "None"},
    {"L10N_OPT_SMOOTHING_DARK", "Dark", "Dark"},
    {"L10N_OPT_SMOOTHING_MEDIUM", "Medium", "Medium"},
    {"L10N_OPT_SMOOTHING_LIGHT", "Light", "Light"},
};
constexpr EnumEntry kThinningEntries[] = {
    {"L10N_OPT_THINNING_NONE", "None", "None"},
    {"L10N_OPT_THINNING_LEVEL1", "Level1", "Level1"},
    {"L10N_OPT_THINNING_LEVEL2", "Level2", "Level2"},
    {"L10N_OPT_THINNING_LEVEL3", "Level3", "Level3"},
    {"L10N_OPT_THINNING_LEVEL4", "Level4", "Level4"},
};
constexpr EnumEntry kThinObjectEntries[] = {
    {"L10N_OPT_THINOBJECT_TEXT", "Text", "Text"},
    {"L10N_OPT_THINOBJECT_ALL", "All", "All"},
};
constexpr EnumEntry kUseCieColorEntries[] = {
    {nullptr, "False", "False"},
    {nullptr, "True", "True"},
};
constexpr EnumEntry kFormPrintPatternEntries[] = {
    {"L10N_OPT_FORMPRINTPATTERN_REPEATED", "Repeated", nullptr},
    {"L10N_OPT_FORMPRINTPATTERN_ONCE", "Once", nullptr},
};
constexpr EnumEntry kImageShiftTypeEntries[] = {
    {"L10N_OPT_IMAGESHIFTTYPE_OFF", "Off", "False"},
    {"L10N_OPT_IMAGESHIFTTYPE_PRINTERSETTINGS", "PrinterSettings", "True"},
    {"L10N_OPT_IMAGESHIFTTYPE_DRIVERSETTINGS", "DriverSettings", "False"},
};
constexpr EnumEntry kShiftFrontBackEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kPrintPositionEntries[] = {
    {"L10N_OPT_PRINTPOSITION_LEFT", "Left", "Left"},
    {"L10N_OPT_PRINTPOSITION_MIDDLE", "Middle", "Middle"},
    {"L10N_OPT_PRINTPOSITION_RIGHT", "Right", "Right"},
};
constexpr EnumEntry kDateStampEntries[] = {
    {"L10N_OPT_DATESTAMP_OFF", "Off", "None"},
    {"L10N_OPT_DATESTAMP_ALL", "All", "All"},
    {"L10N_OPT_DATESTAMP_FRONTONLY", "FrontOnly", "FrontOnly"},
};
constexpr EnumEntry kPageNumberingModeEntries[] = {
    {"L10N_OPT_PAGENUMBERINGMODE_OFF", "Off", nullptr},
    {"L10N_OPT_PAGENUMBERINGMODE_ALLPAGES", "AllPages", nullptr},
    {"L10N_OPT_PAGENUMBERINGMODE_NOTFRONTCOVER", "NotFrontCover", nullptr},
    {"L10N_OPT_PAGENUMBERINGMODE_NOTFRONTBACKCOVER", "NotFrontBackCover", nullptr},
};
constexpr EnumEntry kSetNumberingModeEntries[] = {
    {"L10N_OPT_SETNUMBERINGMODE_OFF", "Off", nullptr},
    {"L10N_OPT_SETNUMBERINGMODE_STAMPFORALLPAGES", "StampForAllPages", nullptr},
    {"L10N_OPT_SETNUMBERINGMODE_STAMPFOR1STPAGE", "StampFor1stPage", nullptr},
    {"L10N_OPT_SETNUMBERINGMODE_WATERMARKFORALLPAGES", "WatermarkForAllPages", nullptr},
};
constexpr EnumEntry kCopyProtectionEntries[] = {
    {nullptr, "False", "Off"},
    {nullptr, "True", "On"},
};
constexpr EnumEntry kBackPatternEntries[] = {
    {"L10N_OPT_BACKPATTERN_PATTERN1", "Pattern1", "Pattern1"},
    {"L10N_OPT_BACKPATTERN_PATTERN2", "Pattern2", "Pattern2"},
    {"L10N_OPT_BACKPATTERN_PATTERN3", "Pattern3", "Pattern3"},
};
constexpr EnumEntry kPatternIndexEntries[] = {
    {"L10N_OPT_PATTERNINDEX_PATTERN1", "Pattern1", "Pattern1"},
    {"L10N_OPT_PATTERNINDEX_PATTERN2", "Pattern2", "Pattern2"},
    {"L10N_OPT_PATTERNINDEX_PATTERN3", "Pattern3", "Pattern3"},
    {"L10N_OPT_PATTERNINDEX_PATTERN4", "Pattern4", "Pattern4"},
};
constexpr EnumEntry kTandemEntries[] = {
    {nullptr, "False", "None"},
    {nullptr, "True", "On"},
};
constexpr EnumEntry kSendEMailEntries[] = {
    {"L10N_OPT_SENDEMAIL_OFF", "Off", nullptr},
    {"L10N_OPT_SENDEMAIL_ONERROR", "OnError", nullptr},
    {"L10N_OPT_SENDEMAIL_ALWAYS", "Always", nullptr},
};
constexpr EnumEntry kWaitModeEntries[] = {
    {"L10N_OPT_WAITMODE_NONE", "None", "None"},
    {"L10N_OPT_WAITMODE_PROOFMODE", "ProofMode", "ProofMode"},
    {"L10N_OPT_WAITMODE_PROOF1STSHEET", "ProofMode1st", "Proof1stSheet"},
    {"L10N_OPT_WAITMODE_WAIT", "Wait", "Wait"},
    {"L10N_OPT_WAITMODE_HOLDPRINT", "HoldPrint", "HoldPrint"},
    {"L10N_OPT_WAITMODE_SECUREPRINT", "SecurePrint", "None"},
};
constexpr EnumEntry kOutputMethodEntries[] = {
    {"L10N_OPT_OUTPUTMETHOD_PRINT", "Print", nullptr},
    {"L10N_OPT_OUTPUTMETHOD_SAVEINUB", "SaveInUB", nullptr},
    {"L10N_OPT_OUTPUTMETHOD_SAVEINUBANDP", "SaveInUBAndP", nullptr},
    {"L10N_OPT_OUTPUTMETHOD_FORM", "Form", nullptr},
};
constexpr EnumEntry kUserAuthenticationEntries[] = {
    {"L10N_OPT_USERAUTHENTICATION_OFF", "Off", nullptr},
    {"L10N_OPT_USERAUTHENTICATION_MAINBODY", "MainBody", nullptr},
    {"L10N_OPT_USERAUTHENTICATION_EXTERNALSERVER", "ExternalServer", nullptr},
    {"L10N_OPT_USERAUTHENTICATION_RELAYSERVER", "RelayServer", nullptr},
};
constexpr EnumEntry kUserAuthenticationPublicEntries[] = {
    {nullptr, "False", nullptr},
    {nullptr, "True", nullptr},
};
constexpr EnumEntry kUserAuthenticationServerEntries[] = {
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER1", "Server1", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER2", "Server2", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER3", "Server3", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER4", "Server4", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER5", "Server5", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER6", "Server6", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER7", "Server7", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER8", "Server8", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER9", "Server9", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER10", "Server10", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER11", "Server11", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER12", "Server12", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER13", "Server13", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER14", "Server14", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER15", "Server15", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER16", "Server16", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER17", "Server17", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER18", "Server18", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER19", "Server19", nullptr},
    {"L10N_OPT_USERAUTHENTICATIONSERVER_SERVER20", "Server20", nullptr},
};
constexpr EnumEntry kAccountTrackEntries[] = {
    {nullptr, "False", "Off"},
    {nullptr, "True", "On"},
};

}  // namespace

const EnumTable kPageSizeValues{"PageSize", "L10N_LBL_PAGESIZE", 36, 1, kPageSizeEntries};
const EnumTable kPageSizeTypeValues{nullptr, nullptr, 3, 0, kPageSizeTypeEntries};
const EnumTable kOrientationValues{nullptr, "L10N_LBL_ORIENTATION", 2, 0, kOrientationEntries};
const EnumTable kInputSlotValues{"InputSlot", "L10N_LBL_INPUTSLOT", 13, 0, kInputSlotEntries};
const EnumTable kInputSlotPaperNameValues{nullptr, "L10N_LBL_INPUTSLOTPAPERNAME", 1, 0, kInputSlotPaperNameEntries};
const EnumTable kLayoutValues{"TRLayout", "L10N_LBL_LAYOUT", 10, 0, kLayoutEntries};
const EnumTable kDuplexValues{"TRDuplex", "L10N_LBL_DUPLEX", 2, 1, kDuplexEntries};
const EnumTable kBindingValues{"TRBinding", "L10N_LBL_BINDING", 3, 0, kBindingEntries};
const EnumTable kNUpCountValues{"TRNup", "L10N_LBL_NUPCOUNT", 13, 0, kNUpCountEntries};
const EnumTable kTargetPaperSizeValues{"TRTargetPaperSize", "L10N_LBL_TARGETPAPERSIZE", 37, 0, kTargetPaperSizeEntries};
const EnumTable kTargetPaperSizeTypeValues{nullptr, nullptr, 2, 0, kTargetPaperSizeTypeEntries};
const EnumTable kScaleToFitValues{"TRScaleToFit", "L10N_LBL_SCALETOFIT", 2, 0, kScaleToFitEntries};
const EnumTable kFullBleedValues{"TRFullBleed", "L10N_LBL_FULLBLEED", 2, 0, kFullBleedEntries};
const EnumTable kRotate180Values{"TRRotate180", "L10N_LBL_ROTATE180", 2, 0, kRotate180Entries};
const EnumTable kBookletBlankInsertionValues{nullptr, "L10N_LBL_BOOKLETBLANKINSERTION", 2, 0, kBookletBlankInsertionEntries};
const EnumTable kOutputBinValues{"OutputBin", "L10N_LBL_OUTPUTBIN", 15, 0, kOutputBinEntries};
const EnumTable kStapleValues{"TRStaple", "L10N_LBL_STAPLE", 7, 0, kStapleEntries};
const EnumTable kPunchValues{"TRPunch", "L10N_LBL_PUNCH", 5, 0, kPunchEntries};
const EnumTable kRingBindingValues{"TRRingBindMode", "L10N_LBL_RINGBINDING", 2, 0, kRingBindingEntries};
const EnumTable kPrintedSideFirstValues{"TRRingBindFrontFace", "L10N_LBL_PRINTEDSIDEFIRST", 2, 1, kPrintedSideFirstEntries};
const EnumTable kPrintedSideLastValues{"TRRingBindBackFace", "L10N_LBL_PRINTEDSIDELAST", 2, 0, kPrintedSideLastEntries};
const EnumTable kFeedDirValues{nullptr, nullptr, 3, 0, kFeedDirEntries};
const EnumTable kFaceUpValues{"TROutputOrder", "L10N_LBL_FACEUP", 2, 0, kFaceUpEntries};
const EnumTable kNTo1Values{"TRNto1", "L10N_LBL_NTO1", 2, 0, kNTo1Entries};
const EnumTable kCollateValues{"TRCollate", "L10N_LBL_COLLATE", 2, 0, kCollateEntries};
const EnumTable kDivideOutputValues{nullptr, "L10N_LBL_DIVIDEOUTPUT", 2, 0, kDivideOutputEntries};
const EnumTable kOffsetCopiesValues{nullptr, "L10N_LBL_OFFSETCOPIES", 2, 0, kOffsetCopiesEntries};
const EnumTable kOffsetPagesValues{nullptr, "L10N_LBL_OFFSETPAGES", 2, 0, kOffsetPagesEntries};
const EnumTable kPileValues{"TRPile", "L10N_LBL_PILE", 2, 0, kPileEntries};
const EnumTable kThirdPartyFinisherModeValues{"TRThirdPartyFinisherMode", "L10N_LBL_THIRDPARTYFINISHERMODE", 2, 0, kThirdPartyFinisherModeEntries};
const EnumTable kFoldValues{"TRFoldMode", "L10N_LBL_FOLD", 10, 0, kFoldEntries};
const EnumTable kFoldDirectionValues{"TRFoldDirection", "L10N_LBL_FOLDDIRECTION", 2, 0, kFoldDirectionEntries};
const EnumTable kStitchValues{"TRFoldStitch", "L10N_LBL_STITCH", 3, 0, kStitchEntries};
const EnumTable kTrimValues{"TRFoldTrim", "L10N_LBL_TRIM", 2, 0, kTrimEntries};
const EnumTable kSquareFoldValues{"TRSquareFold", "L10N_LBL_SQUAREFOLD", 2, 0, kSquareFoldEntries};
const EnumTable kSquareFoldStrengthValues{"TRSquareFoldStrength", "L10N_LBL_SQUAREFOLDSTRENGTH", 5, 2, kSquareFoldStrengthEntries};
const EnumTable kSlitValues{nullptr, "L10N_LBL_SLIT", 3, 0, kSlitEntries};
const EnumTable kCreaseValues{nullptr, "L10N_LBL_CREASE", 5, 0, kCreaseEntries};
const EnumTable kCreaseSideValues{nullptr, "L10N_LBL_CREASESIDE", 2, 1, kCreaseSideEntries};
const EnumTable kMediaTypeAutoValues{"TRMediaType", "L10N_LBL_MEDIATYPE", 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightAutoValues{"TRMediaWeight", "L10N_LBL_MEDIAWEIGHT", 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorAutoValues{"TRMediaColor", "L10N_LBL_MEDIACOLOR", 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedAutoValues{"TRMediaPrepunched", "L10N_LBL_MEDIAPREPUNCHED", 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray1Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray1Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray1Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray1Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray2Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray2Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray2Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray2Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray3Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray3Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray3Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray3Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray4Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray4Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray4Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray4Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray5Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray5Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray5Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray5Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray6Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray6Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray6Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray6Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray7Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray7Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray7Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray7Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray8Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray8Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray8Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray8Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray9Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray9Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray9Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray9Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray10Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray10Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray10Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray10Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeTray11Values{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightTray11Values{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorTray11Values{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedTray11Values{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kMediaTypeRollFeederValues{nullptr, nullptr, 10, 0, kMediaTypeAutoEntries};
const EnumTable kMediaWeightRollFeederValues{nullptr, nullptr, 11, 0, kMediaWeightAutoEntries};
const EnumTable kMediaColorRollFeederValues{nullptr, nullptr, 7, 0, kMediaColorAutoEntries};
const EnumTable kMediaPrepunchedRollFeederValues{nullptr, nullptr, 2, 0, kMediaPrepunchedAutoEntries};
const EnumTable kHeaderPageValues{nullptr, "L10N_LBL_HEADERPAGE", 14, 0, kHeaderPageEntries};
const EnumTable kPIFrontCoverTrayValues{"TRPIFrontCoverTray", "L10N_LBL_PIFRONTCOVERTRAY", 6, 0, kPIFrontCoverTrayEntries};
const EnumTable kFrontCoverTrayValues{"TRFrontCoverTray", "L10N_LBL_FRONTCOVERTRAY", 13, 0, kFrontCoverTrayEntries};
const EnumTable kFrontCoverPrintedValues{"TRFrontCoverPrinted", "L10N_LBL_FRONTCOVERPRINTED", 2, 0, kFrontCoverPrintedEntries};
const EnumTable kFrontCoverPaperNameValues{nullptr, "L10N_LBL_FRONTCOVERPAPERNAME", 1, 0, kFrontCoverPaperNameEntries};
const EnumTable kFrontCoverMediaTypeValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kFrontCoverMediaWeightValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kFrontCoverMediaColorValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kFrontCoverMediaPrepunchedValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kBackCoverTrayValues{"TRBackCoverTray", "L10N_LBL_BACKCOVERTRAY", 13, 0, kBackCoverTrayEntries};
const EnumTable kBackCoverPrintedValues{"TRBackCoverPrinted", "L10N_LBL_BACKCOVERPRINTED", 2, 0, kBackCoverPrintedEntries};
const EnumTable kBackCoverPaperNameValues{nullptr, "L10N_LBL_BACKCOVERPAPERNAME", 1, 0, kBackCoverPaperNameEntries};
const EnumTable kBackCoverMediaTypeValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kBackCoverMediaWeightValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kBackCoverMediaColorValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kBackCoverMediaPrepunchedValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kPIBackCoverTrayValues{"TRPIBackCoverTray", "L10N_LBL_PIBACKCOVERTRAY", 6, 0, kPIBackCoverTrayEntries};
const EnumTable kPerfectBindModeValues{"TRPerfectBindMode", "L10N_LBL_PERFECTBINDMODE", 6, 0, kPerfectBindModeEntries};
const EnumTable kPerfectBindTrimValues{"TRPerfectBindTrim", "L10N_LBL_PERFECTBINDTRIM", 2, 0, kPerfectBindTrimEntries};
const EnumTable kPerfectBindDuplexValues{"TRPerfectBindDuplex", "L10N_LBL_PERFECTBINDDUPLEX", 2, 0, kPerfectBindDuplexEntries};
const EnumTable kPerfectBindTrayValues{"TRPerfectBindTray", "L10N_LBL_PERFECTBINDTRAY", 18, 0, kPerfectBindTrayEntries};
const EnumTable kPerfectBindPaperNameValues{nullptr, "L10N_LBL_PERFECTBINDPAPERNAME", 1, 0, kPerfectBindPaperNameEntries};
const EnumTable kPerfectBindSlitValues{nullptr, "L10N_LBL_PERFECTBINDSLIT", 2, 0, kPerfectBindSlitEntries};
const EnumTable kPerfectBindCreaseValues{"TRPerfectBindCrease", "L10N_LBL_PERFECTBINDCREASE", 4, 0, kPerfectBindCreaseEntries};
const EnumTable kChapterModeValues{nullptr, "L10N_LBL_CHAPTER", 2, 0, kChapterModeEntries};
const EnumTable kTabImageShiftValues{nullptr, "L10N_LBL_TABIMAGESHIFT", 2, 0, kTabImageShiftEntries};
const EnumTable kTab1TrayValues{nullptr, "L10N_LBL_TAB1TRAY", 11, 0, kTab1TrayEntries};
const EnumTable kTab2TrayValues{nullptr, "L10N_LBL_TAB2TRAY", 11, 0, kTab2TrayEntries};
const EnumTable kTab1PageSizeValues{nullptr, "L10N_LBL_TAB1PAGESIZE", 3, 0, kTab1PageSizeEntries};
const EnumTable kTab2PageSizeValues{nullptr, "L10N_LBL_TAB2PAGESIZE", 3, 0, kTab2PageSizeEntries};
const EnumTable kTab1FontBoldValues{nullptr, "L10N_LBL_TAB1FONTBOLD", 2, 0, kTab1FontBoldEntries};
const EnumTable kTab2FontBoldValues{nullptr, "L10N_LBL_TAB2FONTBOLD", 2, 0, kTab2FontBoldEntries};
const EnumTable kTab1FontItalicValues{nullptr, "L10N_LBL_TAB1FONTITALIC", 2, 0, kTab1FontItalicEntries};
const EnumTable kTab2FontItalicValues{nullptr, "L10N_LBL_TAB2FONTITALIC", 2, 0, kTab2FontItalicEntries};
const EnumTable kTab1OrientationValues{nullptr, "L10N_LBL_TAB1ORIENTATION", 4, 0, kTab1OrientationEntries};
const EnumTable kTab2OrientationValues{nullptr, "L10N_LBL_TAB2ORIENTATION", 4, 0, kTab2OrientationEntries};
const EnumTable kTab1PositionValues{nullptr, "L10N_LBL_TAB1POSITION", 3, 1, kTab1PositionEntries};
const EnumTable kTab2PositionValues{nullptr, "L10N_LBL_TAB2POSITION", 3, 1, kTab2PositionEntries};
const EnumTable kResolutionValues{"Resolution", "L10N_LBL_RESOLUTION", 2, 1, kResolutionEntries};
const EnumTable kScreeningValues{nullptr, "L10N_LBL_SCREENING", 4, 0, kScreeningEntries};
const EnumTable kScreenDotValues{"TRScreenDot", "L10N_LBL_SCREENDOT", 21, 10, kScreenDotEntries};
const EnumTable kScreenFreqValues{"TRScreenFreq", "L10N_LBL_SCREENFREQ", 27, 20, kScreenFreqEntries};
const EnumTable kScreenAngleValues{"TRScreenAngle", "L10N_LBL_SCREENANGLE", 24, 6, kScreenAngleEntries};
const EnumTable kToneCurveValues{nullptr, "L10N_LBL_TONECURVE", 1, 0, kToneCurveEntries};
const EnumTable kOtherScreeningValues{nullptr, nullptr, 4, 0, kOtherScreeningEntries};
const EnumTable kOtherScreenDotValues{nullptr, nullptr, 21, 10, kOtherScreenDotEntries};
const EnumTable kOtherScreenFreqValues{nullptr, nullptr, 27, 18, kOtherScreenFreqEntries};
const EnumTable kOtherScreenAngleValues{nullptr, nullptr, 24, 6, kOtherScreenAngleEntries};
const EnumTable kOtherToneCurveValues{nullptr, nullptr, 1, 0, kOtherToneCurveEntries};
const EnumTable kPrintQualityValues{"TRPrintQuality", "L10N_LBL_PRINTQUALITY", 3, 0, kPrintQualityEntries};
const EnumTable kImageDensityValues{"TRImageDensity", "L10N_LBL_IMAGEDENSITY", 7, 5, kImageDensityEntries};
const EnumTable kSmoothingValues{"TRSmoothing", "L10N_LBL_SMOOTHING", 4, 0, kSmoothingEntries};
const EnumTable kThinningValues{"TRThinning", "L10N_LBL_THINNING", 5, 0, kThinningEntries};
const EnumTable kThinObjectValues{"TRThinObject", "L10N_LBL_THINOBJECT", 2, 0, kThinObjectEntries};
const EnumTable kUseCieColorValues{"TRUseCIEColor", "L10N_LBL_USECIECOLOR", 2, 0, kUseCieColorEntries};
const EnumTable kJobFormValues{nullptr, "L10N_LBL_JOBFORM", 0, 0, nullptr};
const EnumTable kJobFormResolutionValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kFormPrintPatternValues{nullptr, "L10N_LBL_FORMPRINTPATTERN", 2, 0, kFormPrintPatternEntries};
const EnumTable kPrependValues{nullptr, "L10N_LBL_PREPEND", 0, 0, nullptr};
const EnumTable kPrependResolutionValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kAppendValues{nullptr, "L10N_LBL_APPEND", 0, 0, nullptr};
const EnumTable kAppendResolutionValues{nullptr, nullptr, 0, 0, nullptr};
const EnumTable kImageShiftTypeValues{"TRImageShift", "L10N_LBL_IMAGESHIFTTYPE", 3, 0, kImageShiftTypeEntries};
const EnumTable kShiftFrontBackValues{nullptr, "L10N_LBL_SHIFTFRONTBACK", 2, 0, kShiftFrontBackEntries};
const EnumTable kPrintPositionValues{"TRPrintPosition", "L10N_LBL_PRINTPOSITION", 3, 1, kPrintPositionEntries};
const EnumTable kDateStampValues{"TRDateStamp", "L10N_LBL_DATESTAMP", 3, 0, kDateStampEntries};
const EnumTable kPageNumberingModeValues{nullptr, "L10N_LBL_PAGENUMBERINGMODE", 4, 0, kPageNumberingModeEntries};
const EnumTable kSetNumberingModeValues{nullptr, "L10N_LBL_SETNUMBERINGMODE", 4, 0, kSetNumberingModeEntries};
const EnumTable kCopyProtectionValues{"TRJimonMode", "L10N_LBL_JIMONMODE", 2, 0, kCopyProtectionEntries};
const EnumTable kBackPatternValues{"TRJimonBackPattern", "L10N_LBL_BACKPATTERN", 3, 0, kBackPatternEntries};
const EnumTable kPatternIndexValues{"TRJimonPatternIndex", "L10N_LBL_PATTERNINDEX", 4, 0, kPatternIndexEntries};
const EnumTable kTandemValues{"TRTandem", "L10N_LBL_TANDEM", 2, 0, kTandemEntries};
const EnumTable kSendEMailValues{nullptr, "L10N_LBL_SENDEMAIL", 3, 0, kSendEMailEntries};
const EnumTable kWaitModeValues{"TRWaitMode", "L10N_LBL_WAITMODE", 6, 0, kWaitModeEntries};
const EnumTable kOutputMethodValues{nullptr, "L10N_LBL_OUTPUTMETHOD", 4, 0, kOutputMethodEntries};
const EnumTable kUserAuthenticationValues{nullptr, "L10N_LBL_USERAUTHENTICATION", 4, 0, kUserAuthenticationEntries};
const EnumTable kUserAuthenticationPublicValues{nullptr, "L10N_LBL_USERAUTHENTICATIONPUBLIC", 2, 0, kUserAuthenticationPublicEntries};
const EnumTable kUserAuthenticationServerValues{nullptr, "L10N_LBL_USERAUTHENTICATIONSERVER", 20, 0, kUserAuthenticationServerEntries};
const EnumTable kAccountTrackValues{nullptr, "L10N_LBL_ACCOUNTTRACK", 2, 0, kAccountTrackEntries};

}  // namespace settings
