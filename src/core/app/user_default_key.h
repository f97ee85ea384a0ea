#pragma once

// The keys of the stored settings.
namespace starpath::UserDefaultKey {

inline constexpr auto TimeSpan = "UserDefaultKey_TimeSpan";  // Our clock minus the server's, in seconds.
inline constexpr auto UserToken =
    "UserDefaultKey_UserToken";  // In the credential store, never in the settings.
inline constexpr auto UserId = "UserDefaultKey_UserId";
inline constexpr auto LoginType = "UserDefaultKey_LoginType";
inline constexpr auto Enable4GBgDownload = "UserDefaultKey_Enable4GBgDownload";
inline constexpr auto Auditing = "UserDefaultKey_Auditing";  // 1 during a store review.
inline constexpr auto GPS_Latitude = "UserDefaultKey_GPS_Latitude";
inline constexpr auto GPS_Longitude = "UserDefaultKey_GPS_Longitude";
inline constexpr auto LaunchTime = "UserDefaultKey_LaunchTime";
inline constexpr auto FirstInstallTime = "UserDefaultKey_FirstInstallTime";  // yyyy-MM-dd
inline constexpr auto LastPlayDay = "UserDefaultKey_LastPlayDay";            // Day of the year, from 1.
inline constexpr auto TotalPlayTime = "UserDefaultKey_TotalPlayTime";        // Seconds on that day.
inline constexpr auto InRest = "UserDefaultKey_InRest";
inline constexpr auto BeginRestTime = "UserDefaultKey_BeginRestTime";       // yyyy-MM-dd HH:mm:ss
inline constexpr auto PlayNewLevelDay = "UserDefaultKey_PlayNewLevelDay_";  // The user id follows.
inline constexpr auto RestMinute = "UserDefaultKey_RestMinute";             // 0 (off), 30, 60 or 120.
inline constexpr auto FirstPlayApp = "UserDefaultKey_FirstPlayApp";
inline constexpr auto PlayedTeaching = "UserDefaultKey_PlayTeaching";
inline constexpr auto SettingBgAudio = "UserDefaultKey_SettingBgAudio";  // 1 unless set.
inline constexpr auto AgreePrivacy = "UserDefaultKey_AgreePrivacy";
inline constexpr auto LevelMode = "UserDefaultKey_LevelMode";  // 1 unless set.
inline constexpr auto LocalResouces = "UserDefaultKey_LocalResouces";
inline constexpr auto QQHelper = "UserDefaultKey_QQHelper";  // The number of the service chat.
inline constexpr auto WXAppId = "UserDefaultKey_WXAppId";
inline constexpr auto WXAppSecret = "UserDefaultKey_WXAppSecret";  // Reserved: the secret is never stored.
inline constexpr auto UpdateResListFail = "UserDefaultKey_UpdateResListFail";  // 1 after a failed write.
inline constexpr auto BindMobileAlertDay = "BindMobileAlertDay";
inline constexpr auto StatModule = "StatModule";  // "1" switches the anonymous statistics on.

}  // namespace starpath::UserDefaultKey
