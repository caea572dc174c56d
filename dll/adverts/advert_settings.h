// The hosts of the advert servers (each may carry ":port"). Types 1, 2, 4, 13
// and 18 ask a server of their broker's own; every other type asks the
// general advert server of dll/core/server_settings.h.
#pragma once

#include "shared/settings_text.h"

namespace halden::adverts {

inline constexpr shared::SettingKey kBroker1AdvertHost{"Servers", "AdvertHost1",
                                                       "adverts1.example.com"};
inline constexpr shared::SettingKey kBroker2AdvertHost{"Servers", "AdvertHost2",
                                                       "adverts2.example.com"};
inline constexpr shared::SettingKey kBroker4AdvertHost{"Servers", "AdvertHost4",
                                                       "adverts4.example.com"};
inline constexpr shared::SettingKey kBroker13AdvertHost{"Servers", "AdvertHost13",
                                                        "adverts13.example.com"};
inline constexpr shared::SettingKey kBroker18AdvertHost{"Servers", "AdvertHost18",
                                                        "adverts18.example.com"};

}  // namespace halden::adverts
