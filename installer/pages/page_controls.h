// The controls of the wizard pages' dialogs (resources/dialogs/tolvane.resources)
// that the pages address by identifier.
#pragma once

namespace installer {

// Welcome (dialog 6).
inline constexpr int kWelcomeTitle = 1000;
inline constexpr int kWelcomeText = 1004;
inline constexpr int kWelcomeContinue = 1001;
inline constexpr int kWelcomeVersion = 1052;

// Network search (dialog 11).
inline constexpr int kNetworkSearchRadio = 1031;
inline constexpr int kNetworkFoundList = 1032;
inline constexpr int kNetworkHostRadio = 1033;
inline constexpr int kNetworkHostText = 1034;
inline constexpr int kNetworkOtherRadio = 1035;
inline constexpr int kNetworkSearchButton = 1015;
inline constexpr int kNetworkOtherNote = 1036;

// Other port (dialog 8).
inline constexpr int kPortUncRadio = 1037;
inline constexpr int kPortUrlRadio = 1038;
inline constexpr int kPortExistingRadio = 1039;
inline constexpr int kPortNewRadio = 1040;
inline constexpr int kPortUncText = 1016;
inline constexpr int kPortUrlText = 1017;
inline constexpr int kPortExistingList = 1030;
inline constexpr int kPortUncLabel = 1041;
inline constexpr int kPortUrlLabel = 1043;
inline constexpr int kPortUncExample = 1042;
inline constexpr int kPortUrlExample = 1044;
inline constexpr int kPortMonitorList = 1010;
inline constexpr int kPortPrinterNameText = 1056;
inline constexpr int kPortPrinterNameLabel = 1055;

// Manufacturer and model (dialog 9).
inline constexpr int kModelIntro = 1047;
inline constexpr int kModelManufacturerList = 1045;
inline constexpr int kModelList = 1046;
inline constexpr int kModelHaveDisk = 1012;
inline constexpr int kModelNameLabel = 1048;
inline constexpr int kModelNameText = 1014;

// Existing driver (dialog 13).
inline constexpr int kExistSelectOption = 1027;
inline constexpr int kExistKeepDriver = 1028;
inline constexpr int kExistReplaceDriver = 1029;
inline constexpr int kExistNote = 1049;

// Completion (dialog 14).
inline constexpr int kCompleteTitle = 1018;
inline constexpr int kCompleteText = 1019;
inline constexpr int kCompletePrinterLabel = 1020;
inline constexpr int kCompletePrinterName = 1021;
inline constexpr int kCompleteDriverLabel = 1022;
inline constexpr int kCompleteDriverName = 1023;
inline constexpr int kCompletePortLabel = 1024;
inline constexpr int kCompletePort = 1025;
inline constexpr int kCompleteFinish = 1026;

// The resources the application and its pages load.
inline constexpr unsigned kAppIcon = 1;
inline constexpr unsigned kWatermarkBitmap = 2;
inline constexpr unsigned kHeaderBitmap = 5;
inline constexpr int kHeaderBitmapSide = 49;
// The application title, which the pages' captions and the profile use.
inline constexpr unsigned kAppTitleString = 0xE000;

}  // namespace installer
