// IWBCustomizer and the identifiers of Halden's type library, as widl
// generates them from resources/halden/Halden.idl at build time.
#pragma once

#include <windows.h>
#include <ole2.h>

#include "halden/Halden_h.h"
