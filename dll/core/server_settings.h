// The outside hosts Halden talks to and the name it gives in its requests.
// Every host may carry ":port", so a deployment or a test can point it
// anywhere; the panel and advert code read them from here.
#pragma once

#include "shared/settings_text.h"

namespace halden {

inline constexpr shared::SettingKey kPanelServerHost{"Servers", "PanelHost", "panels.example.com"};
inline constexpr shared::SettingKey kAdvertServerHost{"Servers", "AdvertHost",
                                                      "adverts.example.com"};
inline constexpr shared::SettingKey kAgentName{"Servers", "AgentName", "Halden"};

}  // namespace halden
