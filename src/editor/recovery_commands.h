#pragma once
#include <string>
#include <vector>

namespace quillane {

struct AppContext;
class DocumentView;

// Crash recovery, when the "Recovery" switch is on and the program's recovery
// folder is open (ctx.editor.recovery).

// The status line when a recovery copy cannot be written, before the
// system's reason.
inline constexpr const char* kRecoveryCopyFailed = "No recovery copy could be written: ";

// A while after the last change of a window's text: a modified document gets
// a fresh recovery copy; an unmodified one loses its copy.
void KeepRecoveryCopy(AppContext& ctx, DocumentView& view);
// The document was saved or its window closed: its copy is no longer needed.
void ForgetRecoveryCopy(AppContext& ctx, int slot);

// The question at the start when runs that ended without closing left copies.
std::string RecoveryQuestion(const std::vector<std::string>& captions);

// At the start: lists the copies left by runs that ended without closing
// their windows and asks whether to restore them. Yes puts each into a new
// window, marked modified (its file is not touched); No discards them.
void OfferRecovery(AppContext& ctx);

// After the start sequence: opens this run's recovery folder, then
// OfferRecovery.
void StartRecovery(AppContext& ctx, const std::string& folder);

}  // namespace quillane
