/*
 * Builds the list in two passes, the second skipping what the first has placed.
 */
#include "settings/RecentFiles.h"

namespace platform {

QStringList mergedRecentFiles(const QStringList& read, const QStringList& now, const QStringList& stored, int most) {
  QStringList merged;
  // With A, B read and B, A now, B goes ahead: its index fell from 1 to 0.
  for (const QString& path : now)
    if (!read.contains(path) || now.indexOf(path) < read.indexOf(path)) merged << path;
  for (const QString& path : stored + now)
    if (!merged.contains(path) && merged.size() < most) merged << path;
  return merged;
}

}  // namespace platform
