#pragma once
// A long piece of work run on a worker thread while the window's thread keeps the windows
// painting and answers the work's requests (its questions, its progress box). The one rule of
// every calculation that runs beside a window: until the work ends, the user's input reaches
// only the modal boxes opened over the windows after it started, never the windows below
// (a second Calculate, a control changed under the running work, a close).
#include <functional>

namespace platform {

// Returns once `work` has run on a worker thread; the caller's event loop runs meanwhile.
void runBesideWindows(const std::function<void()>& work);

}  // namespace platform
