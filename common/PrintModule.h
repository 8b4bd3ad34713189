#pragma once
// The printer behind QtPrintService. It lives in a module of its own, loaded the first time
// the player prints, so that the print system's libraries are no part of start-up.

#include "common/Services.h"

// The module's one entry point: a print service on the system's printers and PDF files, owned
// by the caller. The module stays loaded while the service and its pages live.
using CreatePrintServiceFunction = PrintService* (*)();
inline constexpr char kCreatePrintServiceSymbol[] = "VarnholtCreatePrintService";
inline constexpr char kPrintModuleName[] = "varnholt_print";
