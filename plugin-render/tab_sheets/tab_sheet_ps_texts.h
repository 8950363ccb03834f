// The PostScript that brackets a tab sheet spliced into a job: it saves the
// main job's interpreter state before the tab job's PostScript and restores
// it afterwards, and lets the page set-up and the device's procedures work
// with an inserted sheet. Each text opens with CR LF and ends every line
// with CR LF; each is written as one piece.
#pragma once

#include <string_view>

namespace ostrak {

// Records that the first page is a printed tab.
inline constexpr std::string_view kQxp1TabTrueText =
    "\r\n"
    "userdict /DWTNFeatures 2 copy known {pop pop}{100 dict put} ifelse\r\n"
    "DWTNFeatures /QXP1Tab true put\r\n";
static_assert(kQxp1TabTrueText.size() == 102);

// Records that the first page is no printed tab.
inline constexpr std::string_view kQxp1TabFalseText =
    "\r\n"
    "userdict /DWTNFeatures 2 copy known {pop pop}{100 dict put} ifelse\r\n"
    "DWTNFeatures /QXP1Tab false put\r\n";
static_assert(kQxp1TabFalseText.size() == 103);

// An erasepage that does nothing while a printed tab suppresses showpage,
// and the procedure that keeps the application's page matrix.
inline constexpr std::string_view kErasePageText =
    "\r\n"
    "userdict /erasepage { userdict /DWERNNEP known DWTNFeatures /QXP1Tab known and\r\n"
    "DWTNFeatures /IsQxDict known and {userdict /DWERNNEP get} {false} ifelse {\r\n"
    "DWTNFeatures /IsQxDict get exec { false { currentpagedevice /PageSize get 0 get\r\n"
    "647 eq {-17.5}{-18}ifelse 0 translate }if }if } {1 //erasepage exec pop} ifelse }\r\n"
    "bind put userdict /DWTNFeatures get /DWERNQXPFix { DWTNFeatures /QXP1Tab known\r\n"
    "DWTNFeatures /QxDict known and { DWTNFeatures /QxDict get exec { DWTNFeatures\r\n"
    "/Appl1Dict 2 copy known { pop pop pop }{ 3 -1 roll put}ifelse DWTNFeatures dup\r\n"
    "/pmx_n get null eq exch /pmx_t get null eq and { DWTNFeatures /QXP1Tab get {\r\n"
    "DWTNFeatures /pmx_t 1 index /Appl1Dict get /pmx get matrix copy put /dMT } {\r\n"
    "DWTNFeatures /pmx_n 1 index /Appl1Dict get /pmx get matrix copy put /dMN }\r\n"
    "ifelse DWTNFeatures exch 1 index /Appl1Dict get /pmx get matrix defaultmatrix\r\n"
    "matrix invertmatrix matrix concatmatrix put }if } if } if } bind put\r\n";
static_assert(kErasePageText.size() == 942);

// Restores the application's pagesave before a tab sheet and notes it.
inline constexpr std::string_view kSaveAfterTabText =
    "\r\n"
    "userdict /pagesave known {userdict /pagesave get}{null}ifelse dup null eq {false}\r\n"
    "{true exch restore}ifelse DWTNFeatures /DWERNSaveAfterTab 3 -1 roll put\r\n";
static_assert(kSaveAfterTabText.size() == 158);

// The procedure run at the end of the page set-up: re-creates pagesave and
// applies the saved view matrix.
inline constexpr std::string_view kEndPageSetupProcedureText =
    "\r\n"
    "userdict /DWTNPluginEndPageSetupCallBack {\r\n"
    "DWTNFeatures /DWERNSaveAfterTab known {DWTNFeatures /DWERNSaveAfterTab get {userdict\r\n"
    "begin /pagesave save def end}if DWTNFeatures /DWERNSaveAfterTab undef} if DWTNFeatures\r\n"
    "/Dwern_dV9 known DWTNFeatures /Dwern_V9 known and {DWTNFeatures\r\n"
    "/Dwern_dV9 get matrix defaultmatrix DWTNFeatures /Dwern_V9 get concatmatrix setmatrix} if\r\n"
    "} bind executeonly put\r\n";
static_assert(kEndPageSetupProcedureText.size() == 400);

// Runs the page-matrix keeper at the page trailer.
inline constexpr std::string_view kQxpFixCallText =
    "\r\n"
    "userdict /DWTNFeatures known { userdict /DWTNFeatures get dup /QXP1Tab known\r\n"
    "DWTNFeatures /DWERNQXPFix known and {/DWERNQXPFix get exec} {pop}ifelse }if\r\n";
static_assert(kQxpFixCallText.size() == 157);

// Saves the main job's dictionaries, stacks and page device before a tab
// sheet.
inline constexpr std::string_view kTabSaveText =
    "\r\n"
    "userdict /DWERNTNSAVE DWTNFeatures length dict put\r\n"
    "DWTNFeatures {userdict /DWERNTNSAVE get 3 -2 roll put} forall\r\n"
    "userdict /DWERNUDSAVE undef userdict /DWERNDISAVE undef userdict /DWERNSDSAVE\r\n"
    "undef userdict /DWERNCPDSAVE undef userdict /DWERNCPDSAVE 100 dict put\r\n"
    "currentpagedevice {userdict /DWERNCPDSAVE get 3 -2 roll put} forall userdict\r\n"
    "/DWERNUDSAVE 100 dict put /LH {1 //showpage exec pop} executeonly def userdict\r\n"
    "{exch dup /DWERNUDSAVE eq not {userdict /DWERNUDSAVE get 3 -2 roll exch put}{pop\r\n"
    "pop} ifelse} forall userdict /DWERNDISAVE countdictstack array dictstack put\r\n"
    "userdict /DWERNDISAVE get aload pop countdictstack -3 roll pop pop pop\r\n"
    "countdictstack 3 sub array astore userdict /DWERNDISAVE 3 -1 roll put\r\n"
    "countdictstack 3 sub {end} repeat userdict /DWTNFeatures get /QXP1Tab get\r\n"
    "userdict /DWTNFeatures get /QXP1Tab undef count array astore userdict\r\n"
    "/DWERNSDSAVE 3 -1 roll put userdict {type /savetype eq {dup userdict exch undef}\r\n"
    "if pop} forall\r\n"
    "userdict /DWTNPluginSkipBindingAndOrientation true put\r\n";
static_assert(kTabSaveText.size() == 1029);

// Lets the main job's page draw onto a printed tab sheet.
inline constexpr std::string_view kNoEraseText =
    "\r\n"
    "userdict /DWERNNEP true put userdict /showpage {} put\r\n";
static_assert(kNoEraseText.size() == 57);

// Restores what the save text kept and defers the page set-up of the tab
// sheet's page device.
inline constexpr std::string_view kTabRestoreText =
    "\r\n"
    "clear userdict {type /savetype eq {dup userdict exch undef} if pop} forall\r\n"
    "userdict /DWERNSDSAVE known { userdict /DWERNSDSAVE get aload pop userdict\r\n"
    "/DWERNSDSAVE undef } if userdict /DWERNDISAVE known { countdictstack 3 sub {end}\r\n"
    "repeat userdict /DWERNDISAVE get 0 1 2 index length 1 sub {1 index exch get\r\n"
    "begin} for pop userdict /DWERNDISAVE undef } if userdict /DWERNUDSAVE known {\r\n"
    "userdict /DWERNNEP known {userdict /DWERNNEP get}{null} ifelse userdict { pop\r\n"
    "userdict exch dup /DWERNUDSAVE eq {pop pop}{undef} ifelse } forall userdict\r\n"
    "/DWERNUDSAVE get { exch dup /DWERNUDSAVE eq {pop pop} {userdict 3 -2 roll exch\r\n"
    "put} ifelse } forall userdict /DWERNUDSAVE undef dup null eq not {userdict\r\n"
    "/DWERNNEP 3 -1 roll put}{pop} ifelse } if userdict /DWTNFeatures get /QXP1Tab 3\r\n"
    "-1 roll put userdict /DWERNCPDSAVE known { userdict /DWERNSPDSAVE /setpagedevice\r\n"
    "load put userdict begin /setpagedevice { userdict /DWERNCPDSAVE known { {userdict\r\n"
    "/DWERNCPDSAVE get 3 -2 roll put} forall } if } def end DWTNFeatures dup /Dwern_P5\r\n"
    "get /DWERN_NB5 exch put DWTNFeatures /Dwern_P5 { initmatrix DWTNFeatures /DWERN_NB5\r\n"
    "get DWTNFeatures /Dwern_P5 3 -1 roll put DWTNFeatures /DWERN_NB5 undef DWTNFeatures\r\n"
    "/DWERN_NB5P 3 -1 roll put } put } if DWTNFeatures /pmx_t known { DWTNFeatures\r\n"
    "/pmx_t get null ne { DWTNFeatures /Appl1Dict get /pmx DWTNFeatures /pmx_t get put}{\r\n"
    "DWTNFeatures /dMN get null ne { DWTNFeatures /dMN get matrix defaultmatrix matrix\r\n"
    "concatmatrix DWTNFeatures /pmx_t 3 -1 roll put DWTNFeatures /Appl1Dict get /pmx\r\n"
    "DWTNFeatures /pmx_t get put }if }ifelse } if\r\n"
    "DWTNFeatures /Dwern_dV9 userdict /DWERNTNSAVE get /Dwern_dV9_tab 2 copy known\r\n"
    "{get} {pop pop [1 0 0 1 0 0]}\r\n"
    "ifelse put\r\n"
    "DwernTABdict /Dwern_TP2 get exec\r\n";
static_assert(kTabRestoreText.size() == 1733);

// Ends a tab sheet's state changes: page device, wrapped procedures, page
// matrix and the saved features.
inline constexpr std::string_view kEndTabText =
    "\r\n"
    "userdict /DWERNCPDSAVE known { userdict /DWERNSPDSAVE known {userdict\r\n"
    "/setpagedevice undef userdict /DWERNSPDSAVE undef} if userdict /DWERNCPDSAVE get\r\n"
    "dup /PageSize get exch dup /PageSize undef userdict /DWERNCPDSAVE undef { << 3\r\n"
    "1 roll >> setpagedevice } forall << /PageSize 3 -1 roll >> setpagedevice userdict\r\n"
    "/DWERNNEP undef } if DWTNFeatures /DWERN_NB5 known { DWTNFeatures /Dwern_P5\r\n"
    "DWTNFeatures /DWERN_NB5 get put DWTNFeatures /DWERN_NB5 undef } if DWTNFeatures\r\n"
    "/DWERN_NB5P known { DWTNFeatures /DWERN_NB5P get DWTNFeatures /DWERN_NB5P undef\r\n"
    "DWTNFeatures /Dwern_P5 get exec } if DWTNFeatures /pmx_n known { DWTNFeatures\r\n"
    "/pmx_n get null ne { DWTNFeatures /Appl1Dict get /pmx DWTNFeatures /pmx_n get\r\n"
    "put}{DWTNFeatures /dMT get null ne { DWTNFeatures /dMT get matrix defaultmatrix\r\n"
    "matrix concatmatrix DWTNFeatures /pmx_n 3 -1 roll put DWTNFeatures /Appl1Dict get\r\n"
    "/pmx DWTNFeatures /pmx_n get put }if }ifelse} if\r\n"
    "userdict /DWERNTNSAVE 2 copy known {2 copy get {DWTNFeatures 3 -2 roll put}\r\n"
    "forall undef}{pop pop} ifelse\r\n"
    "DWTNFeatures begin DWTNPSname /Dwern_P5 load end exec\r\n";
static_assert(kEndTabText.size() == 1092);

}  // namespace ostrak
