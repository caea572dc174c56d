// Whether this terminal copy shows no adverts: the installer marked it
// (LastScanHash in config\terminal.ini of the executable's folder). Read
// afresh on every call: the installer may mark a running copy.
#pragma once

namespace halden::adverts {

bool IsAdvertisingDisabled();

}  // namespace halden::adverts
