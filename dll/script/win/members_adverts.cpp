// Members of IWBCustomizer for advert overlays.
#include "dll/adverts/win/advertising_disabled.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 61
HRESULT CWBCustomizer::IsAdvertisingDisabled(LONG* pVal) {
    return Answer(pVal, [] { return LONG{adverts::IsAdvertisingDisabled() ? 1 : 0}; });
}

}  // namespace halden::script
