// The device's SNMP objects under its maker's enterprise
// 1.3.6.1.4.1.18334: identity and unit words, punch details, the input-tray
// table, and the tables of paper catalogue, custom sizes, screen sets and
// tone curves. Table prefixes end with a dot; the row follows.
#pragma once

namespace device {

inline constexpr char kSecondUnitWordOid[] = "1.3.6.1.4.1.18334.1.1.1.5.6.9.0";
inline constexpr char kPunchDetailPrefix[] = "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.";

// Input-tray table: the column, a dot and the tray number follow.
inline constexpr char kTrayTablePrefix[] = "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.";
inline constexpr int kTrayPaperSizeColumn = 8;
inline constexpr int kTrayMediaTypeColumn = 11;
inline constexpr int kTrayMediaWeightColumn = 14;
inline constexpr int kTrayMediaColorColumn = 15;
inline constexpr int kTrayPrepunchedColumn = 17;
inline constexpr int kTrayNameColumn = 18;
inline constexpr int kTrayCustomSizeNameColumn = 19;

inline constexpr char kPaperNamePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.";
inline constexpr char kPaperNumberPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.1.1.";
inline constexpr char kPaperMediaTypePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.3.1.";
inline constexpr char kPaperMediaWeightPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.4.1.";
inline constexpr char kPaperMediaColorPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.5.1.";
inline constexpr char kPaperPrepunchedPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.6.1.";

inline constexpr char kCustomSizeNamePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.3.1.2.1.";
inline constexpr char kCustomSizeWidthPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.3.1.3.1.";
inline constexpr char kCustomSizeHeightPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.3.1.4.1.";

inline constexpr char kScreenKindPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.2.1.";
inline constexpr char kScreenMethodPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.3.1.";
inline constexpr char kScreenDetailPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.7.1.";
inline constexpr char kScreenFrequencyPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.4.1.";
inline constexpr char kScreenDotPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.5.1.";
inline constexpr char kScreenAnglePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.6.1.";
inline constexpr char kScreenToneCurvePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.8.1.";

inline constexpr char kToneCurveNamePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.16.1.1.2.1.";

// The value lengths the queries expect.
inline constexpr unsigned kIntegerLength = 4;
inline constexpr unsigned kNameLength = 128;
inline constexpr unsigned kToneCurveLength = 512;

}  // namespace device
