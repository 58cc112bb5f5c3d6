#pragma once
// The printer lpt1. XRVUD_PRINTER=FILE: what is printed is appended to FILE. Unset: the
// system's lp spooler when it is on PATH (one spool job per print job), else "off".
#include <string_view>

namespace plat {

// The printer status check: true when printing can start.
bool printerReady();
// Printed text (code-page-437 bytes, lines ended by CR LF by the caller).
void printerWrite(std::string_view text);
// Ends one print job (sends it to the spooler when there is one).
void printerEndJob();

} // namespace plat

namespace plat {

// Output channel 1: the print job. It is open on the print file (appending) or on the
// printer from open to close; report lines and numbers written meanwhile go there.
// `printFileName` "" means the printer. Failures raise RuntimeError.
void openPrintChannel(std::string_view printFileName);
bool printChannelIsOpen();
void printChannelWrite(std::string_view text);
void closePrintChannel();

} // namespace plat
