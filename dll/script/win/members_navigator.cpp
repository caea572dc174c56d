// Members of IWBCustomizer for the terminal's Navigator.
#include "dll/navigator/win/navigator_entries.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 54
HRESULT CWBCustomizer::UpdateMT4Navigator(LONG* Success) {
    return Answer(Success, [] { return LONG(navigator::RequestNavigatorRescan()); });
}

}  // namespace halden::script
