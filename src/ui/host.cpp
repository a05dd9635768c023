/*
 * Gives the host's calls their plain bodies: messages, status fields and diagnostics are dropped,
 * the display is Live, and cancellation is never requested.
 */
#include "asmlib/host.h"

namespace asmlib {

void THost::MessageBox(const std::string&, const std::string&, TIcon) {}
void THost::SetBusyCursor() {}
void THost::RestoreCursor() {}
void THost::SetStatusField(TStatusField, const std::string&) {}

TStatusDisplay THost::StatusDisplay() const { return TStatusDisplay::Live; }
void THost::OnDiagnostic(const TDiagnostic&) {}
void THost::OnFileError(const std::string&, const std::string&) {}
bool THost::CancelRequested() { return false; }

}  // namespace asmlib
