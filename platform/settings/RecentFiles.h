#pragma once
// A program's recent-files list, newest first, when it is written back: another instance may
// have stored files meanwhile, or the list could not be read at the start.
#include <QStringList>

namespace platform {

// The files of this run ahead of those stored now, at most `most`: `read` is the list as the
// run read it, `now` as the run holds it, `stored` as the file holds it now. A file the run
// opened, or moved up, goes first; the stored ones follow in their order.
QStringList mergedRecentFiles(const QStringList& read, const QStringList& now, const QStringList& stored, int most);

}  // namespace platform
